/*
 * Turns the heart balance into a fraction of the current gift's price and publishes both for the
 * flow graph, ending with success in each case.
 */
#include "game/meta/event/UpdateVDGiftProgress.h"

#include <algorithm>

#include "engine/flow/ParameterBinder.h"
#include "game/services/DVRHelper.h"

namespace Orvane {

float UpdateVDGiftProgress::PriceOf(const Orvn::VDGiftCollection& gifts, int index,
                                    const std::vector<int32_t>& requirement) {
  // An empty list has no last gift to clamp to, so it must leave before the clamp and the lookup.
  if (gifts.Count() == 0) return 0.0f;
  const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(gifts.Count()) - 1));
  int32_t price = 0;
  // With 5 gifts and a requirement of {10, 20}, index 3 uses the last entry, 20.
  if (!requirement.empty()) price = requirement[std::min(at, requirement.size() - 1)];
  if (price <= 0) price = gifts[at].Price();
  return static_cast<float>(price);
}

void UpdateVDGiftProgress::Bind(engine::flow::ParameterBinder& b) {
  b("Gifts", Gifts);
  b("CurrentHeartBalance", CurrentHeartBalance);
  b.Out("CurrentGiftProgress", CurrentGiftProgress);
  b.Out("CurrentGiftPrice", CurrentGiftPrice);
  b("CurrentGiftIndex", CurrentGiftIndex);
}

void UpdateVDGiftProgress::OnExecute() {
  Orvn::VDGiftCollection* gifts = Gifts.Get();
  if (!gifts || gifts->Count() == 0) {
    LogWarning("no gifts set; nothing to earn");
    CurrentGiftProgress.Set(0.0f);
    EndAction(true);
    return;
  }
  const float price = PriceOf(*gifts, CurrentGiftIndex.Get(), DVRHelper::EventJigsawPieceRequirement());
  CurrentGiftPrice.Set(price);
  // An index past the last gift still gets that gift's price, but its progress is held at 0.
  // Otherwise a balance of 15 against a price of 20 gives 0.75.
  const bool complete = CurrentGiftIndex.Get() >= static_cast<int>(gifts->Count());
  CurrentGiftProgress.Set(complete || price <= 0 ? 0.0f : CurrentHeartBalance.Get() / price);
  EndAction(true);
}

}  // namespace Orvane

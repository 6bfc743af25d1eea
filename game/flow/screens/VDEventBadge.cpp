#include "game/flow/screens/VDEventBadge.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "game/core/LocalizedText.h"

namespace Orvn {

void VDEventBadge::Update() {
  const bool running = eventActive.Value();
  if (engine::GameObject* b = body.Get(); b && b->activeSelf() != running) b->SetActive(running);
  engine::Label* l = label.Get();
  if (!running || !l) return;
  const int days = daysRemaining.Value();
  const int have = static_cast<int>(std::floor(hearts.Value()));
  const int need = static_cast<int>(std::lround(giftPrice.Value()));
  std::string text = need > 0 ? fmt::format("{} / {}", have, need) : fmt::format("{}", have);
  text += "  -  " + (days == 1 ? Translated("EVENT_LAST_DAY") : Translated("EVENT_DAYS_LEFT", std::to_string(days)));
  if (l->text != text) l->text = text;
}

}  // namespace Orvn

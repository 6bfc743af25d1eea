#pragma once
// How the prize rooms (chests, wheel, gifts) hand a prize over, one way for all three:
// the prize is recorded as owed through the reward ledger together with what paid for it
// (a key spent, a spin counted) in one atomic write, shown to the player, and settled once
// its show is over (icons landed, pop-up closed). A crash anywhere in between leaves it
// owed, and the next start pays it: nothing lost, nothing paid twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/UINotification.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/CurrencyAccountViewCollection.h"
#include "game/economy/rewards/RewardData.h"

namespace Orvn {

struct PrizePayer {
  // What pays: the ledger's source (the resource events' item id for currency prizes) and
  // the item type of a skin's resource event ("Chest", "Wheel", "Gift").
  std::string source;
  std::string skinItemType;
  // The skin's resource event currency: "CharacterSkin", or the item's category name when empty.
  std::string skinCurrency = "CharacterSkin";

  // Records a resolved prize as owed, `alsoRecord` in the same write; 0 when the prize
  // cannot be paid (nothing chosen, no account): then `alsoRecord` does not run either.
  int64_t Owe(const RewardData& prize, const CurrencyAccountCollection* accounts,
              const std::function<void()>& alsoRecord = {}) const;
  // Pays an owed prize; a skin also sends its resource and unlock events. False when it was
  // not owed (paid already) or could not be paid.
  bool Settle(int64_t id, const RewardData& prize) const;
  // Flies a currency prize's icons from `from` to the first display of its currency and calls
  // `landed` when they are in (at once when there is nothing to fly to).
  static void Fly(const RewardData& prize, const CurrencyAccountViewCollection* displays, engine::Vector2 from,
                  std::function<void()> landed);
  // Fly, with a flag that turns true when the icons are in (timed routines wait on it; it
  // outlives them, so a routine stopped early leaves nothing dangling).
  static std::shared_ptr<bool> FlyFlagged(const RewardData& prize, const CurrencyAccountViewCollection* displays,
                                          engine::Vector2 from);
  // A flag that turns true when the pop-up closes (or is destroyed).
  static std::shared_ptr<bool> ClosedFlag(engine::UINotification& popUp);
  // The centre of a UI element on the canvas (a flight's end).
  static engine::Vector2 CanvasPoint(const engine::Transform& t);
  static std::string RarityName(int32_t rarity);
};

// A reward's worth, to show the best prize first: a skin 1000, a currency its value
// weight times the amount; -1 for what holds nothing payable.
float PrizeScore(const RewardData& reward);

}  // namespace Orvn

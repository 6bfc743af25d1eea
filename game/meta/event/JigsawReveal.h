#pragma once
// The jigsaw screen: every time it is enabled it shows the pieces revealed so far and
// then reveals the next one, the piece of the gift just earned. When that was the last
// piece the picture is complete: the event's shop items are unlocked and equipped (saved
// before anything else moves on, so a crash cannot lose or repeat them) and the gift
// index steps past the last gift, so the finished picture is announced once. Then each
// item is announced with a notification, one after the other, and put on the hero.
#include <string>
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "game/core/BaseReference.h"
#include "game/core/UDateTime.h"
#include "game/meta/event/JigsawCell.h"
#include "game/meta/event/VDGift.h"
#include "game/shop/ShopItemCollection.h"

namespace Orvn {

class JigsawReveal final : public engine::Component {
 public:
  std::vector<engine::Ref<ShopItemCollection>> unlocks;
  engine::Ref<VDGiftCollection> gifts;
  BaseReference<int> currentGiftIndex{0};
  BaseReference<UDateTime> eventStartDate;
  engine::Ref<engine::Label> jigsawPiecesRemainingText;
  engine::BoundCallbacks<> onRevealComplete;
  engine::BoundCallbacks<> onPuzzleComplete;
  engine::BoundCallbacks<> onPuzzleCompleteAnimationFinished;
  engine::BoundCallbacks<> onRewardsGranted;
  // The announcement of each unlocked item: titled "UNLOCKED!", the item's name as its
  // message; a child image named "Item" shows the item's kind. It closes with a button
  // of its own (the template wires it), or by itself after `unlockNotificationSeconds` (0: never).
  engine::Prefab unlockNotificationPrefab;
  float unlockNotificationSeconds = 0.0f;
  // The pieces, in picture order (set by whoever builds the screen).
  std::vector<engine::Ref<JigsawCell>> pieces;

  void OnEnable() override;
  void OnDisable() override;

  // Reveals that piece with its animation.
  void Reveal(int jigsawIndex);
  void PuzzleCompleted();
  // The finished picture has been shown: the unlocked items are announced.
  void PuzzleCompletedAnimationCompleted();

  // "Character_Events_Valentines_Skater" -> "Valentines Skater".
  static std::string ItemTitle(const std::string& key);

  std::string TypeName() const override { return "JigsawReveal"; }

 private:
  void RevealNext();
  int PieceOf(const std::string& picture) const;
  void GrantUnlocks();
  void AnnounceFrom(size_t item);
  std::vector<std::string> UnlockKeys() const;

  bool revealing_ = false;
};

}  // namespace Orvn

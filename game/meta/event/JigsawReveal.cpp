/*
 * Drives the puzzle screen from the stored gift index. Enabling restores the pieces already
 * earned, scales the screen in and then reveals one more piece, after which the index moves on.
 * The last gift also unlocks the shop items before the index is stored. Their announcements wait
 * until PuzzleCompletedAnimationCompleted is called, and then run as a chain in which each closed
 * notification opens the next.
 */
#include "game/meta/event/JigsawReveal.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRoot.h"
#include "game/core/LocalizedText.h"
#include "game/meta/OnceADay.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/shop/GameDataManager.h"
#include "game/shop/ShopInventory.h"

namespace Orvn {

void JigsawReveal::OnEnable() {
  const int index = currentGiftIndex.Value();
  VDGiftCollection* list = gifts.Get();
  for (const engine::Ref<JigsawCell>& ref : pieces) {
    JigsawCell* piece = ref.Get();
    if (!piece) continue;
    // With index 2 the pieces of gifts 0 and 1 are shown and the rest covered. The index equals
    // the gift count once the picture is whole, so the loop is also bounded by the list.
    bool shown = false;
    if (list)
      for (int i = 0; i < std::min<int>(index, static_cast<int>(list->Count())); ++i)
        shown = shown || (*list)[static_cast<size_t>(i)].PuzzlePiece() == piece->CurrentSprite();
    piece->SetRevealed(shown);
  }
  // The piece about to be revealed already counts as done: 9 pieces at index 2 leave 6. At index 9
  // the sum is -1, shown as 0.
  if (engine::Label* label = jigsawPiecesRemainingText.Get())
    label->text = fmt::format("{}", std::max(0, static_cast<int>(pieces.size()) - index - 1));
  // Must be set before either path below, since RevealNext does nothing without it.
  revealing_ = true;
  engine::Transform& t = transform();
  if (!engine::Tweens::Manager()) {
    RevealNext();
    return;
  }
  // An older tween still running on this transform would compete with the new scaling from 0.
  engine::Tweens::Kill(t);
  t.SetLocalScale(engine::Vector3(0.0f));
  engine::Ref<JigsawReveal> self(this);
  engine::Tweens::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
    if (JigsawReveal* r = self.Get()) r->RevealNext();
  });
}

void JigsawReveal::OnDisable() {
  // Closed before the scaling ended: nothing is revealed, and the gift, still earned,
  // shows again at the next visit of the menu.
  revealing_ = false;
  // An interrupted scaling would leave the screen at a partial size, so the full scale is put
  // back.
  engine::Tweens::Kill(transform());
  transform().SetLocalScale(engine::Vector3(1.0f));
}

// Returns the position of the first piece with that picture, skipping empty references, or -1 when
// none has it.
int JigsawReveal::PieceOf(const std::string& picture) const {
  for (size_t i = 0; i < pieces.size(); ++i)
    if (const JigsawCell* p = pieces[i].Get(); p && p->CurrentSprite() == picture) return static_cast<int>(i);
  return -1;
}

void JigsawReveal::Reveal(int jigsawIndex) {
  if (jigsawIndex < 0 || jigsawIndex >= static_cast<int>(pieces.size())) return;
  if (JigsawCell* p = pieces[static_cast<size_t>(jigsawIndex)].Get()) p->Reveal();
}

void JigsawReveal::RevealNext() {
  if (!revealing_) return;
  // Cleared at once, so each enabling reveals at most one piece.
  revealing_ = false;
  VDGiftCollection* list = gifts.Get();
  const int count = list ? static_cast<int>(list->Count()) : 0;
  const int index = currentGiftIndex.Value();
  if (index < 0 || index >= count) return;  // the picture is whole: nothing more to reveal or pay
  const int piece = PieceOf((*list)[static_cast<size_t>(index)].PuzzlePiece());
  // Reveal ignores the -1, and the index still advances, so a misnamed piece does not hold up the
  // gifts after it.
  if (piece < 0) LogWarning(fmt::format("gift {} reveals \"{}\", which no piece shows", index,
                                        (*list)[static_cast<size_t>(index)].PuzzlePiece()));
  Reveal(piece);
  const int next = index + 1;
  // The items are saved before the index moves on: a crash in between shows the last piece
  // again, and the items, owned by then, are not handed out twice.
  if (next >= count) GrantUnlocks();
  // With 9 gifts and index 8, next is 9: the items are granted, 9 is stored and the puzzle
  // completes. The next enabling finds 9 and returns early.
  currentGiftIndex.Value(next);
  GameAnalytics::NewDesignEvent(fmt::format("SeasonalEvent:Valentines:Progression:{}:{}", next,
                                            Orvane::DaysSince(eventStartDate.Value().dateTime, DateTime::Now())));
  if (onRevealComplete) onRevealComplete.Invoke();
  if (next >= count) PuzzleCompleted();
}

// Splits the key at underscores and drops the first two words only when more than two exist:
// "A_B_C" gives "C", while "A_B" stays "A B".
std::string JigsawReveal::ItemTitle(const std::string& key) {
  std::vector<std::string> words;
  for (size_t start = 0;;) {
    const size_t end = key.find('_', start);
    words.push_back(key.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (words.size() > 2) words.erase(words.begin(), words.begin() + 2);  // category and group
  return fmt::format("{}", fmt::join(words, " "));
}

// Flattens the collections in order and keeps duplicates. AnnounceFrom rebuilds this list at each
// step and finds its item by position, so the order must stay the same while announcements run.
std::vector<std::string> JigsawReveal::UnlockKeys() const {
  std::vector<std::string> keys;
  for (const engine::Ref<ShopItemCollection>& ref : unlocks)
    if (const ShopItemCollection* items = ref.Get())
      keys.insert(keys.end(), items->shopItemKeys.begin(), items->shopItemKeys.end());
  return keys;
}

void JigsawReveal::GrantUnlocks() {
  ShopInventory shop;
  GameDataManager::SaveBatch batch;  // both items in one write
  for (const std::string& key : UnlockKeys()) shop.Unlock(key);
}

// With two keys this runs for items 0, 1 and 2, and the third call finds no key and fires
// onRewardsGranted. The callback also fires at once when there is no prefab or UI root, so
// listeners are not left waiting.
void JigsawReveal::AnnounceFrom(size_t item) {
  const std::vector<std::string> keys = UnlockKeys();
  engine::UIRoot* root = engine::UIRoot::Main();
  if (item >= keys.size() || !unlockNotificationPrefab || !root) {
    if (onRewardsGranted) onRewardsGranted.Invoke();
    return;
  }
  const std::string& key = keys[item];
  const std::optional<GDEShopItemData> data = ShopInventory().Find(key);
  engine::UINotification& n = root->ShowNotification(
      unlockNotificationPrefab,
      {.title = Translated("UNLOCKED"), .message = ItemTitle(key), .duration = unlockNotificationSeconds,
       .queued = false});
  if (engine::Transform* icon = n.gameObject().transform().Find("Box/Item")) {
    if (auto* image = icon->gameObject().GetComponent<engine::Image>(); image && data)
      image->sprite =
          GDEShopItemExtensions::Category(*data) == ShopItemCategory::RollerSkates ? "skate" : "star";
  }
  // Closed: the item goes on the hero, and the next one is announced.
  engine::Ref<JigsawReveal> self(this);
  // The key is captured as a copy because the list it comes from ends with this call. The item is
  // equipped even if this screen is gone by then; only the rest of the chain stops.
  n.onHidden.Add([self, key, item] {
    ShopInventory().Equip(key);
    if (JigsawReveal* r = self.Get()) r->AnnounceFrom(item + 1);
  });
}

void JigsawReveal::PuzzleCompleted() {
  if (onPuzzleComplete) onPuzzleComplete.Invoke();
}

// The items are already unlocked by RevealNext at this point; this step only starts presenting and
// equipping them.
void JigsawReveal::PuzzleCompletedAnimationCompleted() {
  if (onPuzzleCompleteAnimationFinished) onPuzzleCompleteAnimationFinished.Invoke();
  AnnounceFrom(0);
}

}  // namespace Orvn

#include "game/meta/event/JigsawReveal.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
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
    bool shown = false;
    if (list)
      for (int i = 0; i < std::min<int>(index, static_cast<int>(list->Count())); ++i)
        shown = shown || (*list)[static_cast<size_t>(i)].PuzzlePiece() == piece->CurrentSprite();
    piece->SetRevealed(shown);
  }
  if (engine::Label* label = jigsawPiecesRemainingText.Get())
    label->text = fmt::format("{}", std::max(0, static_cast<int>(pieces.size()) - index - 1));
  revealing_ = true;
  engine::Transform& t = transform();
  if (!engine::Tweens::Manager()) {
    RevealNext();
    return;
  }
  engine::Tweens::Kill(t);
  t.SetLocalScale(engine::Vector3(0.0f));
  engine::Ref<JigsawReveal> self(this);
  engine::Tweens::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
    if (JigsawReveal* r = self.Get()) r->RevealNext();
  });
}

void JigsawReveal::OnDisable() {
  // Closed before the scaling ended: the earned piece is still revealed, never skipped.
  if (revealing_) RevealNext();
  engine::Tweens::Kill(transform(), true);
}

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
  revealing_ = false;
  VDGiftCollection* list = gifts.Get();
  const int count = list ? static_cast<int>(list->Count()) : 0;
  const int index = currentGiftIndex.Value();
  if (index < 0 || index >= count) return;  // the picture is whole: nothing more to reveal or pay
  const int piece = PieceOf((*list)[static_cast<size_t>(index)].PuzzlePiece());
  if (piece < 0) LogWarning(fmt::format("gift {} reveals \"{}\", which no piece shows", index,
                                        (*list)[static_cast<size_t>(index)].PuzzlePiece()));
  Reveal(piece);
  const int next = index + 1;
  // The items are saved before the index moves on: a crash in between shows the last piece
  // again, and the items, owned by then, are not handed out twice.
  if (next >= count) GrantUnlocks();
  currentGiftIndex.Value(next);
  GameAnalytics::NewDesignEvent(fmt::format("SeasonalEvent:Valentines:Progression:{}:{}", next,
                                            Orvane::DaysSince(eventStartDate.Value().dateTime, DateTime::Now())));
  if (onRevealComplete) onRevealComplete.Invoke();
  if (next >= count) PuzzleCompleted();
}

void JigsawReveal::GrantUnlocks() {
  unlocked_.clear();
  ShopInventory shop;
  GameDataManager::SaveBatch batch;
  for (const engine::Ref<ShopItemCollection>& ref : unlocks)
    if (const ShopItemCollection* items = ref.Get())
      for (const std::string& key : items->shopItemKeys)
        if (shop.Unlock(key, true)) unlocked_.push_back(key);
}

void JigsawReveal::PuzzleCompleted() {
  if (onPuzzleComplete) onPuzzleComplete.Invoke();
}

void JigsawReveal::PuzzleCompletedAnimationCompleted() {
  if (onPuzzleCompleteAnimationFinished) onPuzzleCompleteAnimationFinished.Invoke();
  if (onRewardsGranted) onRewardsGranted.Invoke();
}

}  // namespace Orvn

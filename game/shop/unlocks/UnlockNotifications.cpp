/*
 * Picks the features that matter at the player's level and feeds them to a recycling list as its
 * delegate. EnabledUnlocks is the shared filter: the cell count, the cell contents and the focus
 * target are all taken from it, so a data index means the same feature in each. Setup has to run
 * first, since it sorts the features by level and makes this object the list's delegate.
 * ShowAndFocusCurrentUnlock then shows the row, reloads it, moves to this level's feature and
 * plays its unlock.
 */
#include "game/shop/unlocks/UnlockNotifications.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/level/UnlockAsset.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/level/UnlockableSegmentAssetCollection.h"
#include "game/shop/unlocks/UnlockDataView.h"
#include "game/shop/unlocks/UnlockNotificationsView.h"

namespace Orvn {

void UnlockNotifications::Setup() {
  // A stable sort keeps features of the same level in their given order, so FocusOnCurrentUnlock
  // picks the first one listed.
  std::stable_sort(unlockables.begin(), unlockables.end(), [](const UnlockAsset* a, const UnlockAsset* b) {
    return a->UnlockedAtLevel() < b->UnlockedAtLevel();
  });
  if (UnlockNotificationsView* v = view.Get())
    if (engine::RecyclingList* list = v->Scroller()) list->SetDelegate(this);
}

// A feature counts only while an enabled segment that requires unlocks names it. The match is by
// address, so it must be the very same asset object, not an equal one.
bool UnlockNotifications::UnlockIsEnabled(const UnlockAsset& unlockAsset) const {
  if (!segments) return false;
  for (const UnlockableSegmentAsset* kind : *segments) {
    if (!kind || !kind->IsEnabled() || !kind->RequiresUnlocks()) continue;
    const auto& required = kind->RequiredUnlocks();
    if (std::find(required.begin(), required.end(), &unlockAsset) != required.end()) return true;
  }
  return false;
}

std::vector<const UnlockAsset*> UnlockNotifications::EnabledUnlocks() const {
  std::vector<const UnlockAsset*> enabled;
  for (const UnlockAsset* u : unlockables)
    if (u && UnlockIsEnabled(*u)) enabled.push_back(u);
  return enabled;
}

// The first match is the nearest one because Setup sorted the list: at level 5, features at 3, 5,
// 8 and 12 give the one at 8. At level 12 the result is null.
const UnlockAsset* UnlockNotifications::NextUnlock() const {
  for (const UnlockAsset* u : EnabledUnlocks())
    if (u->UnlockedAtLevel() > CurrentLevel()) return u;
  return nullptr;
}

bool UnlockNotifications::CheckForUnlocks() const {
  const int level = CurrentLevel();
  for (const UnlockAsset* u : EnabledUnlocks())
    if (u->UnlockedAtLevel() == level) return true;
  return false;
}

void UnlockNotifications::ShowNotificationView(bool isVisible) {
  if (UnlockNotificationsView* v = view.Get()) v->SetVisible(isVisible);
}

void UnlockNotifications::FocusOnCurrentUnlock() {
  const std::vector<const UnlockAsset*> enabled = EnabledUnlocks();
  int target = -1;
  for (size_t i = 0; i < enabled.size(); ++i)
    if (enabled[i]->UnlockedAtLevel() == CurrentLevel()) {
      target = static_cast<int>(i);
      break;
    }
  UnlockNotificationsView* v = view.Get();
  engine::RecyclingList* list = v ? v->Scroller() : nullptr;
  if (!list) return;
  // Reloaded before the jump so that the target index refers to the current features. With no
  // feature at this level the list is still brought up to date but not moved.
  list->ReloadData();
  if (target < 0) return;
  // The callback may run after the list is gone, so it holds a handle and checks it again. It also
  // looks the cell up only then, because a recycled cell fetched now could show another feature by
  // that time.
  engine::Ref<engine::RecyclingList> ref(list);
  FocusOnCellOfDataIndex(target, [ref, target] {
    engine::RecyclingList* l = ref.Get();
    engine::GameObject* cell = l ? l->GetCellAtDataIndex(target) : nullptr;
    if (UnlockDataView* data = cell ? cell->GetComponent<UnlockDataView>() : nullptr) data->Unlock();
  });
}

// Without a list the callback is dropped and does not run.
void UnlockNotifications::FocusOnCellOfDataIndex(int dataIndex, std::function<void()> callback) {
  UnlockNotificationsView* v = view.Get();
  if (engine::RecyclingList* list = v ? v->Scroller() : nullptr)
    list->JumpToDataIndex(dataIndex, 0.0f, 0.0f, true, 0.0f, std::move(callback));
}

int UnlockNotifications::GetNumberOfCells(engine::RecyclingList&) {
  return static_cast<int>(EnabledUnlocks().size());
}

float UnlockNotifications::GetCellViewSize(engine::RecyclingList&, int) { return cellViewSize; }

engine::GameObject& UnlockNotifications::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  engine::GameObject& cell = list.GetCell(unlockDataCellViewPrefab);
  const std::vector<const UnlockAsset*> enabled = EnabledUnlocks();
  UnlockDataView* data = cell.GetComponent<UnlockDataView>();
  // An index outside the current features returns the cell unfilled, as the list still needs an
  // object back.
  if (!data || dataIndex < 0 || dataIndex >= static_cast<int>(enabled.size())) return cell;
  const UnlockAsset* unlock = enabled[static_cast<size_t>(dataIndex)];
  data->SetData(unlock);
  const int level = unlock->UnlockedAtLevel();
  // Negative for a feature already passed: level 3 seen from level 5 gives -2.
  data->SetLevelsToUnlock(level - CurrentLevel());
  // The feature of this level gets neither look: it plays its unlock once the list is there.
  if (level != CurrentLevel()) data->SetIsUnlocked(level < CurrentLevel());
  return cell;
}

void UnlockNotifications::ShowAndFocusCurrentUnlock() {
  ShowNotificationView(true);
  FocusOnCurrentUnlock();
}

}  // namespace Orvn

#pragma once
// The level-complete panel's list of features: every feature that gates an active
// segment kind, earlier ones unlocked, later ones locked, and the one this level
// unlocks focused and playing its unlock reaction.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RecyclingList.h"
#include "game/core/BaseReference.h"
#include "game/hero/eol/ILevelCompleteExtras.h"

class UnlockAsset;
class UnlockableSegmentAssetCollection;

namespace Orvn {

class UnlockNotificationsView;

class UnlockNotifications final : public engine::Component,
                                  public engine::IRecyclingListDelegate,
                                  public IUnlockNotificationsPanel {
 public:
  std::vector<const UnlockAsset*> unlockables;
  float cellViewSize = 220.0f;
  engine::Ref<UnlockNotificationsView> view;
  engine::Prefab unlockDataCellViewPrefab;
  const UnlockableSegmentAssetCollection* segments = nullptr;
  BaseReference<int> currentLevel{1};

  // Sorts the unlocks by level and takes the list's delegate role (again after the fields change).
  void Awake() override { Setup(); }
  void Setup();
  // The first enabled unlock after the current level; none once every feature is unlocked.
  const UnlockAsset* NextUnlock() const;

  std::vector<const UnlockAsset*> EnabledUnlocks() const;
  int CurrentLevel() const { return currentLevel.Value(); }
  bool UnlockIsEnabled(const UnlockAsset& unlockAsset) const;
  bool CheckForUnlocks() const;
  void ShowNotificationView(bool isVisible);
  void FocusOnCurrentUnlock();
  void FocusOnCellOfDataIndex(int dataIndex, std::function<void()> callback);

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::GameObject& GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

  // The panel's part.
  bool HasUnlock() const override { return CheckForUnlocks(); }
  void ShowAndFocusCurrentUnlock() override;

  std::string TypeName() const override { return "UnlockNotifications"; }
};

}  // namespace Orvn

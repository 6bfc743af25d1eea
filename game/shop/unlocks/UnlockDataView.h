#pragma once
// One feature in the unlock list: its preview, its name, and whether it shows as
// locked, unlocked, or unlocking now.
#include <cstdint>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"

class UnlockAsset;

namespace Orvn {

class UnlockDataView final : public engine::Component {
 public:
  engine::Ref<engine::ModelView> unlockedObjectUiObject;
  engine::Ref<engine::Label> unlockNameText;
  engine::BoundCallbacks<> onSetLocked;
  engine::BoundCallbacks<> onSetUnlocked;
  engine::BoundCallbacks<> onUnlocked;
  int32_t LevelsUntilUnlock = 0;

  const UnlockAsset* GetUnlockAsset() const { return _asset; }
  void SetData(const UnlockAsset* unlockAsset);
  void UnlockedDataChanged();
  void SetLevelsToUnlock(int32_t levelsToUnlock) { LevelsUntilUnlock = levelsToUnlock; }
  void Unlock();
  void SetIsUnlocked(bool isUnlocked);
  void SetUnlocked();

  std::string TypeName() const override { return "UnlockDataView"; }

 private:
  const UnlockAsset* _asset = nullptr;
};

}  // namespace Orvn

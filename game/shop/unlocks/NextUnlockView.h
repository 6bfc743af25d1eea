#pragma once
// "Next unlock in 2 levels": how far the next feature is; hidden when none is to come.
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/core/BaseReference.h"

class UnlockAsset;

namespace Orvn {

class NextUnlockView final : public engine::Component {
 public:
  engine::Ref<engine::Label> nextUnlockText;
  BaseReference<int> currentLevel{1};

  const UnlockAsset* NextUnlock() const { return nextUnlock_; }
  void NextUnlock(const UnlockAsset* unlock);
  void RefreshView();
  // The text for n levels to go.
  static std::string Text(int levels);

  std::string TypeName() const override { return "NextUnlockView"; }

 private:
  const UnlockAsset* nextUnlock_ = nullptr;
};

}  // namespace Orvn

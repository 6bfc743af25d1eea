#pragma once
// What the level loader asks of the colour themes and the background: whether the
// current theme is permanent, how many themes a level slot's theme list holds,
// applying one of them (which also reinitialises the background with its settings),
// and the water plane's height. The theme controller and background manager offer it.
#include "engine/assets/DataAsset.h"

class ILevelLook {
 public:
  virtual ~ILevelLook() = default;
  virtual bool CurrentThemeIsPermanent() const = 0;
  virtual int ThemeCount(const engine::DataAsset& themes) const = 0;
  // Applies theme `index` (already wrapped) of `themes` and reinitialises the background.
  virtual void ApplyLevelTheme(const engine::DataAsset& themes, int index) = 0;
  virtual void SetWaterY(float y) = 0;
};

#pragma once
// The level loader's view of the colour themes and the background: a level slot's
// theme list, applied through the theme controller, with the background rebuilt
// from the applied theme's settings and the water set by the loader.
#include "engine/scene/Component.h"
#include "game/level/BackgroundManager.h"
#include "game/level/ILevelLook.h"
#include "game/level/ThemeController.h"

namespace engine {
class AssetRegistry;
class Scene;
}  // namespace engine

namespace Orvn {

class LevelLook final : public engine::Component, public ILevelLook {
 public:
  engine::Ref<ThemeController> themes;
  engine::Ref<BackgroundManager> background;

  bool CurrentThemeIsPermanent() const override;
  int ThemeCount(const engine::DataAsset& themeList) const override;
  void ApplyLevelTheme(const engine::DataAsset& themeList, int index) override;
  void SetWaterY(float y) override;
  std::string TypeName() const override { return "LevelLook"; }

  // The theme controller over the live colour theme, the background, and the look over both.
  static LevelLook& Build(engine::Scene& scene, engine::AssetRegistry& registry);
};

}  // namespace Orvn

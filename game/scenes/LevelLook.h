#pragma once
// The level loader's view of the colour themes and the background: a level slot's
// theme list, applied through the theme controller, with the background rebuilt
// from the applied theme's settings and the water set by the loader.
#include "engine/scene/Component.h"
#include "game/level/BackgroundManager.h"
#include "game/level/ILevelLook.h"
#include "game/level/ThemeController.h"
#include "game/level/ThemeView.h"

namespace engine {
class AssetRegistry;
class Scene;
}  // namespace engine

namespace Orvn {

class LevelLook final : public engine::Component, public ILevelLook {
 public:
  engine::Ref<ThemeController> themes;
  engine::Ref<BackgroundManager> background;
  // The interface's tint of the theme; may be absent.
  engine::Ref<ThemeView> view;

  bool CurrentThemeIsPermanent() const override;
  int ThemeCount(const engine::DataAsset& themeList) const override;
  void ApplyLevelTheme(const engine::DataAsset& themeList, int index) override;
  void SetWaterY(float y) override;
  // Shows the controller's current theme on the interface and, when asked, rebuilds the
  // background with its settings (a theme forced between levels).
  void ShowCurrentTheme(bool rebuildBackground);
  std::string TypeName() const override { return "LevelLook"; }

  // The theme controller over the live colour theme, the background, and the look over both.
  static LevelLook& Build(engine::Scene& scene, engine::AssetRegistry& registry);
};

}  // namespace Orvn

#pragma once
// The testers' tools in the main scene: the debug commands wired to the game's accounts,
// dates and shop, and their panels (the look console, the colour picker, the remote
// values printout, the ad testing console). None of it is in a shipped build.
namespace engine {
class AssetRegistry;
class GameObject;
class Scene;
}  // namespace engine

namespace Orvn {

struct DebugTools {
  // Button names of the panels, for scripts and tests.
  static constexpr const char* kUaConsoleClose = "UAConsoleClose";
  static constexpr const char* kColorPickerClose = "ColorPickerClose";
  static constexpr const char* kDynamicVarsClose = "DynamicVarConsoleClose";
  static constexpr const char* kAdConsoleClose = "AdTestingConsoleClose";

  // The commands and the panels, once the interface and the level look exist.
  static void Build(engine::Scene& scene, engine::GameObject& root, engine::AssetRegistry& registry);
};

}  // namespace Orvn

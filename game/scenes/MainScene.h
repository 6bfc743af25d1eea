#pragma once
// The main scene, whole: the game hub with its flow graph, the screens, the
// settings screen with its switches, and the small start-up components. The
// hero, the level loader and the level system join it as they are built; the
// flow graph reaches them through the game controller.
namespace Orvn {

class GameBootstrap;

class MainScene {
 public:
  static constexpr const char* kName = "Main";
  // Registers the scene's recipe with the scene loader.
  static void Register(GameBootstrap& boot);
};

}  // namespace Orvn

#pragma once
// The splash scene, whole: a title, the splash bar and its controller, which
// loads the main scene and unloads the splash when the first level is ready.
namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Orvn {

class SplashScene {
 public:
  static engine::Scene& Build(engine::Runtime& runtime);
};

}  // namespace Orvn

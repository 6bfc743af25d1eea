#pragma once
// The camera that films the hero once a level is done: a pivot that follows the hero
// smoothly (FollowTransform), a virtual camera on it placed by the content's finish framing
// and tuned by six shared 0..1 values (VCamOffsetUpdater, heard through GameEventListeners),
// orbited by the rig's input source (CameraOrbitControl). The main graph raises its priority
// when a level completes and drops it when the next level is prepared.
namespace engine {
class AssetRegistry;
class GameObject;
class Scene;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace Orvn {

struct FinishFraming;

class FinishCamera {
 public:
  // The six values, each 0..1 with 0.5 the framing's own number.
  static constexpr const char* kFollowX = "FinishCameraFollowX";
  static constexpr const char* kFollowY = "FinishCameraFollowY";
  static constexpr const char* kFollowZ = "FinishCameraFollowZ";
  static constexpr const char* kAimX = "FinishCameraAimX";
  static constexpr const char* kAimY = "FinishCameraAimY";
  static constexpr const char* kAimZ = "FinishCameraAimZ";

  static engine::VirtualCamera& Build(engine::Scene& scene, engine::GameObject& root, engine::Transform& hero,
                                      const FinishFraming& framing, engine::AssetRegistry& registry);
};

}  // namespace Orvn

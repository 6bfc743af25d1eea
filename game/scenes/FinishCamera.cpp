#include "game/scenes/FinishCamera.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameEventListener.h"
#include "game/core/SharedVariables.h"
#include "game/hero/camera/CameraOrbitControl.h"
#include "game/hero/camera/FollowTransform.h"
#include "game/hero/camera/HeroCameraFramings.h"
#include "game/hero/camera/VCamOffsetUpdater.h"

using namespace engine;

namespace Orvn {

VirtualCamera& FinishCamera::Build(Scene& scene, GameObject& root, Transform& hero, const FinishFraming& framing,
                                   AssetRegistry& registry) {
  // The pivot eases after the hero, so the shot swings round with the end area's turn.
  GameObject& pivot = scene.CreateObject("FinishCameraPivot", &root.transform());
  auto& follow = pivot.AddComponent<FollowTransform>();
  follow.SetTarget(&hero);
  follow.useLerp = true;
  follow.updatePositionMode = FollowTransform::UpdateMode::LateUpdate;
  follow.updateRotationMode = FollowTransform::UpdateMode::LateUpdate;

  GameObject& o = scene.CreateObject("FinishCamera", &pivot.transform());
  auto& cam = o.AddComponent<VirtualCamera>();
  cam.priority = 0;  // the main graph lifts it at the level's end
  cam.follow = &pivot.transform();
  cam.lookAt = &pivot.transform();
  cam.fieldOfView = framing.fieldOfView;
  cam.followOffset = framing.followOffset;
  cam.trackedObjectOffset = framing.trackedObjectOffset;
  cam.damping = {0.3f, 0.3f, 0.3f};
  // A stick (where there is one) orbits the shot; never over the interface.
  o.AddComponent<CameraOrbitControl>();
  cam.orbitSpeed = framing.orbitSpeed;
  cam.orbitInput = [] {
    CameraOrbitControl* source = CameraOrbitControl::Source();
    return source ? source->GetAxis("Mouse X") : 0.0f;
  };

  auto& tuner = o.AddComponent<VCamOffsetUpdater>();
  tuner.vCam = &cam;
  tuner.offsetRange = framing.offsetRange;
  tuner.defaultOffsetX = framing.followOffset.x;
  tuner.defaultOffsetY = framing.followOffset.y;
  tuner.defaultOffsetZ = framing.followOffset.z;
  tuner.defaultTrackedObjectOffsetX = framing.trackedObjectOffset.x;
  tuner.defaultTrackedObjectOffsetY = framing.trackedObjectOffset.y;
  tuner.defaultTrackedObjectOffsetZ = framing.trackedObjectOffset.z;
  const std::pair<BaseReference<float>*, const char*> values[] = {
      {&tuner.followOffsetX, kFollowX},        {&tuner.followOffsetY, kFollowY},
      {&tuner.followOffsetZ, kFollowZ},        {&tuner.trackedObjectOffsetX, kAimX},
      {&tuner.trackedObjectOffsetY, kAimY},    {&tuner.trackedObjectOffsetZ, kAimZ}};
  Ref<VCamOffsetUpdater> tune(&tuner);
  for (const auto& [field, name] : values) {
    auto* variable = registry.Find<FloatVariable>(name);
    if (!variable) continue;
    *field = BaseReference<float>(*variable);
    // Every write of a value re-places the camera, while the camera exists.
    GameObject& ear = scene.CreateObject(std::string("Hears ") + name, &o.transform());
    ear.SetActive(false);  // registers when it wakes, once it knows its channel
    auto& listener = ear.AddComponent<GameEventListener>();
    listener._event = Ref<GameEventBase>(variable);
    listener._response.Add([tune] {
      if (VCamOffsetUpdater* t = tune.Get()) t->OnValueChanged();
    });
    ear.SetActive(true);
  }
  tuner.OnValueChanged();
  return cam;
}

}  // namespace Orvn

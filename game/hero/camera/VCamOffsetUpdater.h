#pragma once
// Tunes a virtual camera's follow offset and aim offset from six shared 0..1
// values (0.5 gives the defaults), bound to the values' change events in scene data.
#include "engine/camerarig/VirtualCamera.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class VCamOffsetUpdater : public engine::Component {
 public:
  engine::Ref<engine::VirtualCamera> vCam;
  BaseReference<float> followOffsetX{0.5f}, followOffsetY{0.5f}, followOffsetZ{0.5f};
  BaseReference<float> trackedObjectOffsetX{0.5f}, trackedObjectOffsetY{0.5f}, trackedObjectOffsetZ{0.5f};
  float defaultOffsetX = 0.0f, defaultOffsetY = 0.0f, defaultOffsetZ = 0.0f;
  float defaultTrackedObjectOffsetX = 0.0f, defaultTrackedObjectOffsetY = 0.0f, defaultTrackedObjectOffsetZ = 0.0f;
  float offsetRange = 10.0f;

  void OnValueChanged();
  std::string TypeName() const override { return "VCamOffsetUpdater"; }
};

}  // namespace Orvn

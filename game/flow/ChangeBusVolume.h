#pragma once
// Drives the volume of one audio-manager sound group (a slider's value, say).
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class ChangeBusVolume final : public engine::Component {
 public:
  BaseReference<std::string> targetGroup;
  float value = 1.0f;

  float Value() const { return value; }
  void Value(float volume);

  void Start() override;
  std::string TypeName() const override { return "ChangeBusVolume"; }
};

}  // namespace Orvn

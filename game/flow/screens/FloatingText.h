#pragma once
// A text in the world (a score popping up over the track) that rides along with
// an object and faces the main camera when it gets a new text.
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"

namespace Orvn {

class FloatingText : public engine::Component {
 public:
  std::string Value;
  // Taken when created.
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Transform> Follow;
  // Shows Value; may be absent.
  engine::Ref<engine::Label> label;

  void SetText(std::string newText);

  void Awake() override;
  void Update() override;
  std::string TypeName() const override { return "FloatingText"; }
};

}  // namespace Orvn

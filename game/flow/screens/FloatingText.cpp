#include "game/flow/screens/FloatingText.h"

#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

void FloatingText::Awake() {
  mainCamera = engine::Camera::main();
  if (!label) label = gameObject().GetComponent<engine::Label>();
  // The label is drawn where this object is in the world, not on the UI.
  if (engine::Label* l = label.Get(); l && !l->gameObject().GetComponent<engine::WorldText>())
    l->gameObject().AddComponent<engine::WorldText>().label = l;
}

void FloatingText::Update() {
  if (engine::Transform* f = Follow.Get()) transform().SetPosition(f->position());
}

void FloatingText::SetText(std::string newText) {
  if (engine::Camera* cam = mainCamera.Get()) transform().LookAt(cam->transform().position());
  Value = std::move(newText);
  if (engine::Label* l = label.Get()) l->SetText(Value);
}

}  // namespace Orvn

#pragma once
// Lays its active children out side by side across its own rect, evenly, with a
// gap between them: the HUD's progress cells, however many there are.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

class RowLayout : public engine::Component {
 public:
  float spacing = 16.0f;

  // Two passes over the children (count, then place), so laying out every frame allocates nothing.
  void LateUpdate() override {
    auto* own = gameObject().GetComponent<engine::UIRect>();
    if (!own) return;
    auto item = [](engine::Transform* c) -> engine::UIRect* {
      engine::GameObject& o = c->gameObject();
      return o.activeSelf() && !o.IsDestroying() ? o.GetComponent<engine::UIRect>() : nullptr;
    };
    size_t count = 0;
    for (engine::Transform* c : transform().children()) count += item(c) != nullptr;
    if (count == 0) return;
    const float width = own->sizeDelta.x, n = static_cast<float>(count);
    const float w = (width - spacing * (n - 1.0f)) / n;
    size_t i = 0;
    for (engine::Transform* c : transform().children())
      if (engine::UIRect* r = item(c))
        r->Place({0.0f, 0.5f}, {w / 2 + static_cast<float>(i++) * (w + spacing), 0.0f}, {w, own->sizeDelta.y});
  }
  std::string TypeName() const override { return "RowLayout"; }
};

}  // namespace Orvn

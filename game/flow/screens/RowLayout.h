#pragma once
// Lays its active children out side by side across its own rect, evenly, with a
// gap between them: the HUD's progress cells, however many there are.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

class RowLayout : public engine::Component {
 public:
  float spacing = 16.0f;

  void LateUpdate() override {
    auto* own = gameObject().GetComponent<engine::UIRect>();
    if (!own) return;
    std::vector<engine::UIRect*> items;
    for (engine::Transform* c : transform().children())
      if (c->gameObject().activeSelf() && !c->gameObject().IsDestroying())
        if (auto* r = c->gameObject().GetComponent<engine::UIRect>()) items.push_back(r);
    if (items.empty()) return;
    const float width = own->sizeDelta.x, n = static_cast<float>(items.size());
    const float w = (width - spacing * (n - 1.0f)) / n;
    for (size_t i = 0; i < items.size(); ++i)
      items[i]->Place({0.0f, 0.5f}, {w / 2 + static_cast<float>(i) * (w + spacing), 0.0f}, {w, own->sizeDelta.y});
  }
  std::string TypeName() const override { return "RowLayout"; }
};

}  // namespace Orvn

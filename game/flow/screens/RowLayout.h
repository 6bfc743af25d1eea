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

  // Two passes over the children (count, then place), so laying out every frame allocates nothing.
  void LateUpdate() override;
  std::string TypeName() const override { return "RowLayout"; }

 private:
  // The rect of an object, found once and kept while it stays (a rect added later comes after
  // it, so the first one found stays the first); looked up again when it goes.
  static engine::UIRect* RectOf(engine::GameObject& o, engine::Ref<engine::UIRect>& cached);
  engine::UIRect* ItemRect(size_t childIndex, engine::Transform& child);

  struct Slot {
    engine::ObjectId child;
    engine::Ref<engine::UIRect> rect;
  };
  engine::Ref<engine::UIRect> own_;
  std::vector<Slot> slots_;  // one per child, in order
};

}  // namespace Orvn

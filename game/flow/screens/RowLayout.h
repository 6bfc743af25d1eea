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

  // Finds the items, then places them; the list of items keeps its room, so laying out
  // every frame allocates nothing once the row has been laid out.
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
  std::vector<engine::UIRect*> items_;  // this frame's active items, in order
};

}  // namespace Orvn

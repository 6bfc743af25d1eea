/*
 * Lays out the wheel's cells and pins and moves both together. InitializeView lets the base class
 * take the model, then Generate replaces everything under autoGenerateParent with one pin per
 * slice. Turn then repositions cells and pins from the same wheel angle, which keeps each pin on
 * its slice's edge. pins_ and pinAngles_ are parallel lists and must be filled and cleared
 * together.
 */
#include "game/meta/SpinWheelView.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

void SpinWheelView::InitializeView(MVC::Shared::IViewBaseDelegate<SpinItemCell, SpinItem>* delegate,
                                   const engine::Prefab& elementPrefab, std::vector<SpinItem> model) {
  // Read before the model is moved away, after which its size can't be relied on.
  const size_t count = model.size();
  ViewBase::InitializeView(delegate, elementPrefab, std::move(model));
  Generate(count);
}

void SpinWheelView::OnViewCreated(size_t viewIndex) {
  SpinItemCell* cell = Item(viewIndex);
  if (!cell) return;
  cell->transform().SetLocalScale(engine::Vec3::one);
  cell->transform().SetLocalPosition(engine::Vec3::zero);
  // The cell's angle comes from the model's size, so the model must be in place before cells are
  // created.
  cell->Reinitialize(static_cast<int>(viewIndex), static_cast<int>(Model().size()));
}

void SpinWheelView::Generate(size_t count) {
  // Cleared before the early return, so Turn has no old pins to move when there is no parent or no
  // slice.
  pins_.clear();
  pinAngles_.clear();
  engine::GameObject* parent = autoGenerateParent.Get();
  if (!parent || count == 0) return;
  // The children are gathered first so that destroying them can't upset the walk over the child
  // list.
  std::vector<engine::GameObject*> old;
  for (size_t i = 0; i < parent->transform().childCount(); ++i)
    old.push_back(&parent->transform().GetChild(i)->gameObject());
  for (engine::GameObject* child : old) {
    if (engine::Runtime::Current()) {
      scene().Destroy(*child);
    } else {
      scene().DestroyImmediate(*child);
    }
  }
  const float a = 360.0f / static_cast<float>(count);
  // The separators sit on the slice edges, the pins just inside the rim.
  engine::GameObject& pins = scene().CreateObject("pins", &parent->transform());
  pins.AddComponent<engine::UIRect>().Stretch();
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject& pin = scene().CreateObject("pin " + std::to_string(i), &pins.transform());
    pin.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0, 0}, {30, 30});
    engine::GameObject& image = scene().CreateObject("image", &pin.transform());
    image.AddComponent<engine::UIRect>().Stretch();
    auto& picture = image.AddComponent<engine::Image>();
    picture.sprite = pinSprite;
    picture.color = hasItemSpace ? spaceColor : engine::Colors::white;
    picture.raycastTarget = false;
    pins_.emplace_back(&pin);
    // Pin i marks where slice i begins: with 8 slices pin 2 is at 90 degrees, while slice 2 has
    // its middle at 112.5.
    pinAngles_.push_back(a * static_cast<float>(i));
  }
  Turn(0.0f);
}

void SpinWheelView::Turn(float wheelAngle) {
  for (const auto& ref : Views())
    if (SpinItemCell* cell = ref.Get()) cell->Place(wheelAngle);
  for (size_t i = 0; i < pins_.size(); ++i) {
    engine::GameObject* pin = pins_[i].Get();
    auto* rect = pin ? pin->GetComponent<engine::UIRect>() : nullptr;
    if (!rect) continue;
    const float radians = (pinAngles_[i] + wheelAngle) * 3.14159265f / 180.0f;
    // Passing sizeDelta back keeps the pin's size; only its position changes.
    rect->Place({0.5f, 0.5f}, {pinRadius * std::sin(radians), pinRadius * std::cos(radians)}, rect->sizeDelta);
  }
}

}  // namespace Orvn

/*
 * Shows one prize and carries it round the wheel by position alone. SetData keeps a copy of the
 * prize and fills the label, icon and tile; Reinitialize works out the slice's middle angle from
 * its index and the slice count; Place turns that angle plus the wheel's angle into a point on a
 * circle. Place reads centre_, so Reinitialize has to run first.
 */
#include "game/meta/SpinItemCell.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

void SpinItemCell::SetData(const SpinItem& data) {
  data_.chance = data.chance;
  data_.color = data.color;
  data_.description = data.description;
  data_.icon = data.icon;
  data_.text = data.text;
  if (engine::Label* l = textLabel.Get()) l->text = data_.text;
  if (engine::Image* i = iconImage.Get()) {
    i->sprite = data_.icon;
    // Each currency in its own colour, as everywhere else.
    i->color = data_.icon == "gem"       ? engine::Color{0.35f, 0.90f, 1.0f, 1.0f}
               : data_.icon == "key"     ? engine::Color{1.0f, 0.76f, 0.18f, 1.0f}
               : data_.icon == "emerald" ? engine::Color{0.27f, 0.80f, 0.45f, 1.0f}
                                         : engine::Colors::white;
  }
  // The prize colour's own alpha is ignored: the tile is drawn at 0.9 in all cases.
  if (engine::Image* t = tileImage.Get()) t->color = {data_.color.r, data_.color.g, data_.color.b, 0.9f};
}

void SpinItemCell::SetFillAmount(float fillAmount) {
  for (auto& image : fillAmountImages)
    if (engine::Image* i = image.Get()) i->SetFillAmount(fillAmount);
}

void SpinItemCell::OnSelected() {
  engine::Tweens::Scale(transform(), 1.05f, 0.2f).SetEase(engine::Ease::OutBounce);
}

void SpinItemCell::AnimateConsume(std::function<void()> onComplete) {
  engine::Tweens::Scale(transform(), 0.0f, 0.2f).SetEase(engine::Ease::InBack).OnComplete(std::move(onComplete));
}

void SpinItemCell::Reinitialize(int sliceIndex, int totalSlices) {
  const float a = 360.0f / static_cast<float>(std::max(totalSlices, 1));
  // Of 8 slices, index 2 spans 90 to 135 degrees, so its middle is 45 * 2.5 = 112.5.
  centre_ = a * (static_cast<float>(sliceIndex) + 0.5f);
  if (engine::Transform* t = sliceContainer.Get()) t->SetLocalEulerAngles({0, 0, a * (sliceIndex + 1)});
  if (engine::Transform* t = itemContainer.Get()) t->SetLocalEulerAngles({0, 0, a * (sliceIndex + 1) + 90 - a + a / 2});
  SetFillAmount(1.0f / static_cast<float>(std::max(totalSlices, 1)));
  Place(0.0f);
}

void SpinItemCell::Place(float wheelAngle) {
  auto* rect = gameObject().GetComponent<engine::UIRect>();
  if (!rect) return;
  // A middle of 112.5 with the wheel at -112.5 gives 0, which puts the cell at (0, radius), the
  // top of the wheel.
  const float degrees = centre_ + wheelAngle;
  const float radians = degrees * 3.14159265f / 180.0f;
  // Canvas y points up: clockwise from the top is (sin, cos).
  rect->Place({0.5f, 0.5f}, {radius * std::sin(radians), radius * std::cos(radians)}, rect->sizeDelta);
}

}  // namespace Orvn

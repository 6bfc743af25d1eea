#pragma once
// One slice of the wheel: its prize's icon, amount and colour, placed around the wheel
// at its share of the circle (there is no rotated drawing: the slice's content rides the
// rim, and the wheel's angle moves it round).
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/views/ViewElementCore.h"

namespace Orvn {

struct SpinItem {
  std::string text;         // the amount, for currency prizes
  std::string description;  // the prize's text form
  std::string icon;
  int32_t chance = 1;
  engine::Color color = engine::Colors::white;
};

class SpinItemCell final : public MVC::Shared::ViewElementCore<SpinItem> {
 public:
  engine::Ref<engine::Transform> sliceContainer;
  engine::Ref<engine::Transform> itemContainer;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> tileImage;
  engine::Ref<engine::Label> textLabel;
  std::vector<engine::Ref<engine::Image>> fillAmountImages;
  // Distance of the slice's content from the wheel's centre, canvas units.
  float radius = 250.0f;

  const SpinItem& Data() const { return data_; }
  void SetData(const SpinItem& data) override;
  void SetFillAmount(float fillAmount);
  void OnSelected();
  // Shrinks to nothing over 0.2 seconds, then calls back.
  void AnimateConsume(std::function<void()> onComplete);
  void Reinitialize(int sliceIndex, int totalSlices);
  void SetSize(float) {}
  // Where the slice's middle lies on the wheel, degrees clockwise from the pointer at rest.
  float CentreAngle() const { return centre_; }
  // Places the slice for the wheel turned by `wheelAngle` degrees (clockwise positive).
  void Place(float wheelAngle);
  std::string TypeName() const override { return "SpinItemCell"; }

 private:
  SpinItem data_;
  float centre_ = 0.0f;
};

}  // namespace Orvn

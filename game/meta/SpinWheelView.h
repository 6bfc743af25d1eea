#pragma once
// The wheel's slices (a list view of SpinItemCell over SpinItem) and the separators
// and pins between them, generated under `autoGenerateParent`.
#include "engine/scene/GameObject.h"
#include "game/flow/views/ViewBase.h"
#include "game/meta/SpinItemCell.h"

namespace Orvn {

class SpinWheelView final : public MVC::Shared::ViewBase<SpinItemCell, SpinItem> {
 public:
  engine::Ref<engine::GameObject> autoGenerateParent;
  std::string pinSprite = "circle";
  bool hasItemSpace = true;
  float spaceSize = 5.0f;
  engine::Color spaceColor = engine::Colors::white;
  // Distance of the pins from the centre, canvas units.
  float pinRadius = 330.0f;

  void InitializeView(MVC::Shared::IViewBaseDelegate<SpinItemCell, SpinItem>* delegate,
                      const engine::Prefab& elementPrefab, std::vector<SpinItem> model) override;
  void OnViewCreated(size_t viewIndex) override;
  // Turns the slices and pins to the wheel's angle.
  void Turn(float wheelAngle);
  std::string TypeName() const override { return "SpinWheelView"; }

 private:
  void Generate(size_t count);
  std::vector<engine::Ref<engine::GameObject>> pins_;
  std::vector<float> pinAngles_;
};

}  // namespace Orvn

#pragma once
// The first lesson: a hand swinging side to side over the road, with a line that says what
// a drag does, shown in the HUD until the player's first real drag. A drag counts once the
// skates have moved by `neededTravel` of their whole spread while the controls are live;
// from then on the hint is never shown again (a stored preference).
#include "engine/scene/Component.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

class SkatesController;

class DragHint : public engine::Component {
 public:
  static constexpr const char* kDonePref = "DragHintDone";

  engine::Ref<SkatesController> controller;
  engine::Ref<engine::GameObject> visual;  // shown while the lesson runs
  engine::Ref<engine::UIRect> hand;        // swings from side to side
  float swing = 150.0f;                    // half the hand's sweep, in layout units
  float period = 1.6f;                     // seconds of one sweep there and back
  float neededTravel = 0.15f;

  bool IsDone() const;
  void OnEnable() override;
  void Update() override;
  std::string TypeName() const override { return "DragHint"; }

 private:
  void Finish();
  float travel_ = 0.0f;
  float clock_ = 0.0f;
  float handY_ = 0.0f;
};

}  // namespace Orvn

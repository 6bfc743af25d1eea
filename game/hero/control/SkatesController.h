#pragma once
// The player's one control: the split of the two skates. The split value moves by
// the frame's input and stays where it is when the input stops; each skate slides
// sideways between skateXMin and skateXMax, turns toward the way it is sliding and
// rolls outward as the skates spread.
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/scene/Component.h"

namespace Orvn {

class CharacterMotor;

class SkatesController : public engine::Component {
 public:
  float t = 0.0f;
  std::string skateSfx;
  engine::SoundVoice skateLoopAudio;
  engine::Ref<engine::Transform> leftSkate;
  engine::Ref<engine::Transform> rightSkate;
  float skateXMin = 0.5f;
  float skateXMax = 2.0f;
  float rotationLerpSpeedMultiplier = 5.0f;
  float rotationSensitivity = 30.0f;
  engine::Ref<CharacterMotor> motor;
  float horizontal = 0.0f;
  float targetVolume = 0.0f;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
  void SetInputs(float input) { horizontal = input; }
  void ResetPosition(float value);
  void SplitRollerSkates(float time);

  void Start() override;
  void Update() override;
  std::string TypeName() const override { return "SkatesController"; }

 private:
  struct Axes {
    engine::Vector3 right, forward, up;
  };
  // Everything a skate's turn is worked out from, compared bit for bit. Riding with the split
  // held, these repeat frame after frame, and so does the turn: it is kept, not worked out again.
  struct TurnInputs {
    engine::Quaternion parentRotation, localRotation;
    Axes own;
    float oldX, localX, roll, sensitivity, lerp;
    int hasParent = -1;  // none yet
    bool operator==(const TurnInputs& o) const;
  };
  struct Turn {
    TurnInputs from;
    engine::Quaternion localRotation;
  };
  void PlaceSkate(engine::Transform& skate, const Axes& own, float localX, float roll, Turn& last);
  Turn leftTurn_{}, rightTurn_{};
  bool isEnabled_ = false;
};

}  // namespace Orvn

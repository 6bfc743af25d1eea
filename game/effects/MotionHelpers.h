#pragma once
// Spinners and a billboard: each spinner turns its transform every frame by a speed in
// degrees per second times the frame time step, about its own axis or the world's.
#include "engine/scene/Component.h"

namespace Orvn {

// About its own up axis.
class Rotator : public engine::Component {
 public:
  float rotationSpeed = 0.0f;
  void Update() override;
  std::string TypeName() const override { return "Rotator"; }
};

// About the world up axis.
class SimpleRotator : public engine::Component {
 public:
  float speed = 10.0f;
  void Update() override;
  std::string TypeName() const override { return "SimpleRotator"; }
};

// About its own z axis (a picture on the screen turns in its plane).
class DAX_Rotator : public engine::Component {
 public:
  float AngularSpeed = 360.0f;
  void Update() override;
  std::string TypeName() const override { return "DAX_Rotator"; }
};

// About its own axes, each one switched on or off, all three in one rotation.
class DAX_Rotator_XYZ : public engine::Component {
 public:
  float XAngularSpeed = 360.0f, YAngularSpeed = 360.0f, ZAngularSpeed = 360.0f;
  bool XRotation = false, YRotation = false, ZRotation = true;
  void Update() override;
  std::string TypeName() const override { return "DAX_Rotator_XYZ"; }
};

// About z by rotateSpeed × multiplier degrees a second, the product taken in integers.
class AxeRotate : public engine::Component {
 public:
  int32_t rotateSpeed = 0;
  int32_t multiplier = 10;
  void Update() override;
  std::string TypeName() const override { return "AxeRotate"; }
};

// Turns to face `Target` every frame, when it has one.
class BillboardLookAt : public engine::Component {
 public:
  engine::Ref<engine::Transform> Target;
  void Update() override;
  std::string TypeName() const override { return "BillboardLookAt"; }
};

}  // namespace Orvn

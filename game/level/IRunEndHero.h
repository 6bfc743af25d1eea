#pragma once
// What the end-of-path task asks of the hero: its core starts the grounded state and
// switches the skates controller, its motor reports the end of its path and stops.
// The hero's core component offers it.
class IRunEndHero {
 public:
  virtual ~IRunEndHero() = default;
  virtual void GroundedStateBegin() = 0;
  virtual void SetControllerEnabled(bool enabled) = 0;
  virtual bool ReachedEndOfSpline() const = 0;
  virtual void SetMotorEnabled(bool enabled) = 0;
  virtual void Freeze(bool frozen) = 0;
};

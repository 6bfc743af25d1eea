#pragma once
// What screens switch on the hero while they cover the run: its motor and its
// skates controller. The hero's core offers these operations; a screen that holds
// the run reads them first so it gives back what it took, no more.
namespace Orvn {

class IHeroRunControls {
 public:
  virtual ~IHeroRunControls() = default;
  virtual void SetMotorEnabled(bool isEnabled) = 0;
  virtual void EnableController() = 0;
  virtual void DisableController() = 0;
  virtual bool IsMotorEnabled() const = 0;
  virtual bool IsControllerEnabled() const = 0;
};

}  // namespace Orvn

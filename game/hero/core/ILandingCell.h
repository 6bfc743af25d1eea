#pragma once
// What the hero core needs of a landing cell of the end-of-level area: light it
// when the hero slides over it, and read its multiplier when the hero rests in it.
// The cell component implements it; the core finds it on the volume it entered.
namespace Orvn {

class ILandingCell {
 public:
  virtual ~ILandingCell() = default;
  // Lights the cell once; later calls do nothing.
  virtual void Activate() = 0;
  virtual float GetMultiplier() const = 0;
};

}  // namespace Orvn

#pragma once
// Trades the spawn chances of two object types of the Universe on its object
// as the object moves along an axis: all lower type at or below `lower`, all upper
// type at or above `upper`, a straight blend between.
#include <string>

#include "engine/scene/CachedComponent.h"
#include "engine/scene/Component.h"

namespace Orvn {

class Universe;

enum class Axis { X = 0, Y = 1, Z = 2 };

class ChangeChanceAlongAxis : public engine::Component {
 public:
  Axis axis = Axis::X;
  float lower = 0.0f;
  std::string lowerType;
  float upper = 1.0f;
  std::string upperType;

  // The upper type's chance at position p along the axis.
  float UpperChanceAt(float p) const;

  void Update() override;
  std::string TypeName() const override { return "ChangeChanceAlongAxis"; }

 private:
  engine::CachedComponent<Universe> universe_;  // asked for every frame
};

}  // namespace Orvn

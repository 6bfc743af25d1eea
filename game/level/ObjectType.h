#pragma once
// Something that can fill a cell of a Universe, with its chance per cell.
#include <string>

#include "engine/scene/Prefab.h"

namespace Orvn {

struct ObjectType {
  std::string name;
  engine::Prefab transform;  // the template; a cell of a type without one cannot be built
  float chance = 0.0f;
};

}  // namespace Orvn

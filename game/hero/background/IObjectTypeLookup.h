#pragma once
// What ChangeChanceAlongAxis needs of the background grid next to it: the spawn
// chance of an object type found by name.
#include <string_view>

namespace Orvn {

class IObjectTypeLookup {
 public:
  virtual ~IObjectTypeLookup() = default;
  // The chance of the first object type of that name, or nullptr when there is none.
  virtual float* ObjectTypeChance(std::string_view name) = 0;
};

}  // namespace Orvn

#pragma once
// A picture of a texture rather than an icon: `texture` names one the front end has (an
// item's picture, filmed from its look); none or an unknown name draws nothing.
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RawImage : public Component {
 public:
  std::string texture;
  Color color = Colors::white;
  std::string TypeName() const override { return "RawImage"; }
};

}  // namespace engine

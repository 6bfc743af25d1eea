#pragma once
// Asks the platform to show the alternative home-screen icon of a name; the game only
// passes the name on.
#include <string>

#include "engine/scene/Component.h"

namespace Orvn {

class IconSwapInterface : public engine::Component {
 public:
  void ChangeAppIcon(const std::string& iconName);
  std::string TypeName() const override { return "IconSwapInterface"; }
};

}  // namespace Orvn

#pragma once
// The actions a template's sensors and passed obstacles run, made from their content:
// a sound group, a haptic, an event channel raised, gems paid into the hero's accounts.
// Checked when the templates load, so a name that resolves to nothing stops start-up
// rather than a level halfway through.
#include <functional>
#include <vector>

#include "game/level/templates/SegmentTemplate.h"

namespace engine {
class AssetRegistry;
}

namespace Orvn {

class PieceActions {
 public:
  explicit PieceActions(engine::AssetRegistry& registry) : registry_(registry) {}

  // Throws a ContentError naming the template and the piece when an action names a sound,
  // a channel or a haptic that does not exist.
  void Check(const SegmentTemplate& source) const;
  // One callback that runs every action of the list, in order.
  std::function<void()> Make(const std::vector<PieceAction>& actions) const;

 private:
  engine::AssetRegistry& registry_;
};

}  // namespace Orvn

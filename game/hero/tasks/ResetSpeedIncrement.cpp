/*
 * Calls ResetSpeed on the bound asset when executed, then ends with success in the same call,
 * whether or not an asset was set.
 */
#include "game/hero/tasks/ResetSpeedIncrement.h"

#include <fmt/format.h>

#include "engine/flow/ParameterBinder.h"

namespace Orvn {

void ResetSpeedIncrement::Bind(engine::flow::ParameterBinder& b) { b("SpeedIncrement", SpeedIncrement); }

std::string ResetSpeedIncrement::Label() const {
  return fmt::format("Reset Speed Increment [{}]", SpeedIncrement.ToString());
}

void ResetSpeedIncrement::OnExecute() {
  if (Orvn::SpeedIncrement* asset = SpeedIncrement.Get()) asset->ResetSpeed();
  EndAction(true);
}

}  // namespace Orvn

/*
 * Binds an increment and an asset as graph parameters and, when executed, hands the first to the
 * second. The action ends with success in the same call, even when no asset is set.
 */
#include "game/hero/tasks/ApplySpeedIncrement.h"

#include <fmt/format.h>

#include "engine/flow/ParameterBinder.h"

namespace Orvn {

void ApplySpeedIncrement::Bind(engine::flow::ParameterBinder& b) {
  b("CurrentIncrement", CurrentIncrement);
  b("SpeedIncrement", SpeedIncrement);
}

std::string ApplySpeedIncrement::Label() const {
  return fmt::format("Apply Speed Increment [{}]", SpeedIncrement.ToString());
}

void ApplySpeedIncrement::OnExecute() {
  if (Orvn::SpeedIncrement* asset = SpeedIncrement.Get()) asset->ApplySpeedIncrement(CurrentIncrement.Get());
  EndAction(true);
}

}  // namespace Orvn

/*
 * Binds the haptic type by name, plays it through the haptics service and ends at once; the type
 * is a plain member, not a graph variable.
 */
#include "game/flow/tasks/SendHapticFeedback.h"

#include "engine/flow/ParameterBinder.h"

namespace Brackle {

void SendHapticFeedback::Bind(engine::flow::ParameterBinder& b) {
  b.Enum("HapticType", HapticType, {"Selection", "Success", "LightImpact", "MediumImpact", "HeavyImpact"});
}

void SendHapticFeedback::OnExecute() {
  engine::Haptics::Instance().Play(HapticType);
  EndAction(true);
}

}  // namespace Brackle

/*
 * Passes targetFps to the application once, in Awake; later changes to the field have no effect.
 */
#include "game/flow/SetTargetFPS.h"

#include "engine/runtime/Application.h"

namespace Orvn {

void SetTargetFPS::Awake() { engine::Application::SetTargetFrameRate(targetFps); }

}  // namespace Orvn

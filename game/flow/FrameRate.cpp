/*
 * Sets the application's target frame rate to 60 when the component starts.
 */
#include "game/flow/FrameRate.h"

#include "engine/runtime/Application.h"

namespace Orvn {

void FrameRate::Start() { engine::Application::SetTargetFrameRate(60); }

}  // namespace Orvn

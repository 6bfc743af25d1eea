/*
 * On each enable, invokes isAndroid if the platform check passes.
 */
#include "game/flow/IsAndroidCheck.h"

#include "engine/runtime/Application.h"

namespace Orvn {

void IsAndroidCheck::OnEnable() {
  if (engine::Application::IsAndroid()) isAndroid.Invoke();
}

}  // namespace Orvn

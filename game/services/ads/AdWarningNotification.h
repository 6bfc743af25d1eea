#pragma once
// The toast shown when a rewarded video closes without its reward: a strip low on the
// screen with the message the ad manager gives it.
#include "engine/scene/Prefab.h"

namespace Orvn {

engine::Prefab AdWarningNotification();

}  // namespace Orvn

/*
 * Scales each step by frame time: a 0.02 second frame moves 0.06 units.
 */
#include "game/hero/camera/MoveCamera.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Orvn {

void MoveCamera::Update() { transform().Translate(engine::Vec3::forward * (3.0f * engine::Time::deltaTime()), true); }

}  // namespace Orvn

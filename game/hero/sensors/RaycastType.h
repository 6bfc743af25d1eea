/*
 * Chooses between sensing one hit and sensing all of them.
 */
#pragma once
namespace Orvn {

enum class RaycastType { SingleRayCast = 0, RaycastAll = 1 };

}  // namespace Orvn

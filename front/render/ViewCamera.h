#pragma once
// Where the picture is taken from, in the engine's world (y up, z forward, left-handed).
#include "engine/math/Math.h"

namespace front {

struct ViewCamera {
  engine::Vector3 position{0, 5, -10};
  engine::Quaternion rotation{1, 0, 0, 0};
  float verticalFovDegrees = 60.0f;
  float nearPlane = 0.3f;
  float farPlane = 1000.0f;

  // GL clip space from world space for a viewport of this aspect (width / height).
  engine::Matrix4 ViewProjection(float aspect) const;
  // Window pixel (origin top-left) of a world point; z < 0 behind the camera.
  engine::Vector3 Project(const engine::Vector3& world, int width, int height) const;
};

}  // namespace front

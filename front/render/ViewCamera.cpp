#include "front/render/ViewCamera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace front {

engine::Matrix4 ViewCamera::ViewProjection(float aspect) const {
  engine::Matrix4 world = glm::translate(engine::Matrix4(1.0f), position) * glm::mat4_cast(rotation);
  // Our camera looks along +z; GL's looks along -z: mirror z after moving into camera space.
  engine::Matrix4 view = glm::scale(engine::Matrix4(1.0f), {1, 1, -1}) * glm::inverse(world);
  engine::Matrix4 projection = glm::perspective(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
  return projection * view;
}

engine::Vector3 ViewCamera::Project(const engine::Vector3& p, int width, int height) const {
  engine::Vector4 clip = ViewProjection(static_cast<float>(width) / static_cast<float>(height)) * engine::Vector4(p, 1);
  if (clip.w <= 0.0f) return {0, 0, -1};
  engine::Vector3 ndc = engine::Vector3(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * width, (1.0f - (ndc.y * 0.5f + 0.5f)) * height, clip.w};
}

}  // namespace front

#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

Material& MeshRenderer::OwnMaterial() {
  if (!ownsInstance_) {
    material_ = &MaterialLibrary::Instance().CreateUnique(material_ ? material_->name() : "Default");
    ownsInstance_ = true;
  }
  return *material_;
}

Matrix4 MeshRenderer::ShapeMatrix() const {
  Quaternion turn = localTurn;
  if (spinDegreesPerSecond != 0.0f) turn = AngleAxis(Time::time() * spinDegreesPerSecond, Vec3::up) * turn;
  Matrix4 local = glm::translate(Matrix4(1.0f), offset) * glm::mat4_cast(turn) * glm::scale(Matrix4(1.0f), size);
  return transform().localToWorldMatrix() * local;
}

}  // namespace engine

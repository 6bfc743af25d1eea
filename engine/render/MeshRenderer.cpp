#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
std::vector<MeshRenderer*>& EnabledList() {
  static std::vector<MeshRenderer*> list;
  return list;
}
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return EnabledList(); }

void MeshRenderer::OnEnable() { EnabledList().push_back(this); }

void MeshRenderer::OnDisable() {
  auto& l = EnabledList();
  l.erase(std::find(l.begin(), l.end(), this));
}

Material& MeshRenderer::OwnMaterial() {
  if (!ownMaterial_ || material_ != ownMaterial_.get()) {
    ownMaterial_ = MaterialLibrary::Instance().MakeInstance(material_ ? material_->name() : "Default");
    material_ = ownMaterial_.get();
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

#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// A disabled renderer leaves a hole, squeezed out when the list is read or holes are half
// of it: a level's hundreds of renderers go in one frame, and erasing each would shift all
// behind it.
struct EnabledRenderers {
  std::vector<MeshRenderer*> list;
  size_t holes = 0;
};
EnabledRenderers& EnabledList() {
  static EnabledRenderers enabled;
  return enabled;
}
}  // namespace

void MeshRenderer::CompactEnabled() {
  auto& e = EnabledList();
  size_t w = 0;
  for (MeshRenderer* r : e.list)
    if (r) {
      r->enabledSlot_ = w;
      e.list[w++] = r;
    }
  e.list.resize(w);
  e.holes = 0;
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
  if (EnabledList().holes > 0) CompactEnabled();
  return EnabledList().list;
}

void MeshRenderer::OnEnable() {
  auto& e = EnabledList();
  enabledSlot_ = e.list.size();
  e.list.push_back(this);
}

void MeshRenderer::OnDisable() {
  auto& e = EnabledList();
  e.list[enabledSlot_] = nullptr;
  if (++e.holes * 2 > e.list.size()) CompactEnabled();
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

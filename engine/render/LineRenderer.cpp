/*
 * Lists the enabled lines in enabling order and places their points in the world, through the
 * transform when they are local.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<LineRenderer*>& EnabledLines() {
  static std::vector<LineRenderer*> lines;
  return lines;
}
}  // namespace

const std::vector<LineRenderer*>& LineRenderer::Enabled() { return EnabledLines(); }
void LineRenderer::OnEnable() { EnabledLines().push_back(this); }
void LineRenderer::OnDisable() {
  auto& l = EnabledLines();
  // Needs an earlier OnEnable: erase must get an element that exists.
  l.erase(std::find(l.begin(), l.end(), this));
}

Vector3 LineRenderer::WorldPosition(size_t i) const {
  return useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
}

}  // namespace engine

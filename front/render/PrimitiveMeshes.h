#pragma once
// Triangle lists of the unit primitives the scene draws. Sizes follow the usual
// engine primitives: a box of 1, a sphere of diameter 1, a capsule and a cylinder of
// diameter 1 and height 2 along y, a pyramid and a gem of 1, a rail tube of diameter 1
// and length 1 along z, a ramp wedge rising along z, a quad of 1 lying in x-z.
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace front {

struct MeshData {
  std::vector<float> vertices;  // position xyz, normal xyz, per vertex
  size_t VertexCount() const { return vertices.size() / 6; }
};

MeshData BuildPrimitive(engine::PrimitiveShape shape);

}  // namespace front

#pragma once
// A line through given points, drawn as a ribbon facing the camera: width from startWidth
// at the first point to endWidth at the last, colour along `colorGradient` (0 first, 1 last).
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
 public:
  // In world space, or in the object's space when useWorldSpace is off.
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Gradient colorGradient;

  // Where point i lies in the world.
  Vector3 WorldPosition(size_t i) const;
  void OnEnable() override;
  void OnDisable() override;
  // Every enabled line, in the order they were enabled (what the front end draws).
  static const std::vector<LineRenderer*>& Enabled();
  std::string TypeName() const override { return "LineRenderer"; }
};

}  // namespace engine

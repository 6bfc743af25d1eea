#pragma once
// A ribbon left behind a moving object: while emitting, a point is added every
// `minVertexDistance` travelled; every point fades out `time` seconds after it was laid.
// The front end draws the ribbon from points(); colour follows `colorGradient` from the
// newest point (0) to the oldest (1).
#include "engine/core/RingBuffer.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class TrailRenderer : public Component {
 public:
  struct Point {
    Vector3 position;
    double born;
  };
  bool emitting = true;
  float time = 0.4f;
  float startWidth = 0.25f;
  float endWidth = 0.0f;
  float minVertexDistance = 0.2f;
  Gradient colorGradient = Gradient::TwoColors({1, 1, 1, 0.8f}, {1, 1, 1, 0});

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Clear() { points_.clear(); }
  // Every enabled trail, in the order they were enabled (what the front end draws).
  static const std::vector<TrailRenderer*>& Enabled();
  // Newest first.
  const RingBuffer<Point>& points() const { return points_; }
  // 0 for the newest point, 1 for one about to vanish.
  float AgeFraction(const Point& p) const;
  std::string TypeName() const override { return "TrailRenderer"; }

 private:
  RingBuffer<Point> points_;
};

}  // namespace engine

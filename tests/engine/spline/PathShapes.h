#pragma once
// Control points of the path shapes that tests and benchmarks ride: a straight,
// a flat corner, a slope, a climbing corner and a vertical loop. All start at
// the origin heading +z, as segment templates do.
#include <cmath>
#include <vector>

#include "engine/spline/SplinePath.h"

namespace shapes {

using engine::SplinePoint;
using engine::Vector3;

inline std::vector<SplinePoint> Straight(float length, int points = 3) {
  std::vector<SplinePoint> out;
  for (int i = 0; i < points; ++i) out.push_back({Vector3(0, 0, length * i / (points - 1))});
  return out;
}

// A quarter turn of `radius` after a short run-in; dir +1 turns right (+x), -1 left.
inline std::vector<SplinePoint> Corner(float radius, int dir, float climb = 0.0f) {
  std::vector<SplinePoint> out{{Vector3(0, 0, 0)}, {Vector3(0, 0, 4)}};
  const int steps = 6;
  for (int i = 1; i <= steps; ++i) {
    float a = (3.14159265f / 2) * i / steps;
    out.push_back({Vector3(dir * radius * (1 - std::cos(a)), climb * i / steps, 4 + radius * std::sin(a))});
  }
  Vector3 end = out.back().position;
  out.push_back({end + Vector3(dir * 4.0f, 0, 0)});
  return out;
}

inline std::vector<SplinePoint> Slope(float length, float drop) {
  return {{Vector3(0, 0, 0)}, {Vector3(0, 0, 5)}, {Vector3(0, -drop * 0.5f, length * 0.5f)},
          {Vector3(0, -drop, length - 5)}, {Vector3(0, -drop, length)}};
}

// A full vertical loop of `radius` whose exit is `drift` to the side of its entry.
inline std::vector<SplinePoint> Loop(float radius, float drift) {
  std::vector<SplinePoint> out{{Vector3(0, 0, 0)}, {Vector3(0, 0, 6)}};
  const int steps = 12;
  for (int i = 0; i <= steps; ++i) {
    float a = 2 * 3.14159265f * i / steps;
    out.push_back({Vector3(drift * i / steps, radius - radius * std::cos(a), 12 + radius * std::sin(a))});
  }
  out.push_back({Vector3(drift, 0, 18)});
  out.push_back({Vector3(drift, 0, 24)});
  return out;
}

}  // namespace shapes

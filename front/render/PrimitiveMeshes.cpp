/*
 * Turns a shape value into a list of separate triangles, each vertex holding its position and
 * normal as six floats. BuildPrimitive picks a shape function, which fills the Builder it is
 * given, and hands the list to the caller. Flat faces go through Tri, which derives the normal and
 * turns it away from the builder's centre, so a centre other than the origin has to be set before
 * the shape function runs. Curved surfaces go through SmoothTri, which takes its normals
 * ready-made.
 */
#include "front/render/PrimitiveMeshes.h"

#include <cmath>

namespace front {
namespace {

using engine::Vector3;
constexpr float kPi = 3.14159265358979f;

struct Builder {
  MeshData data;
  Vector3 centre{0.0f};  // flat faces get normals pointing away from it (every shape is convex)
  void Vertex(const Vector3& p, const Vector3& n) {
    data.vertices.insert(data.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  // The sign of the cross product depends on the order of the corners, so a normal that points
  // towards the centre is flipped. Only the normal turns: the corners keep their order, so the
  // winding says nothing about which side is outside. The corners must not lie on one line, or
  // normalize divides by zero.
  void Tri(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 n = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(n, (a + b + c) / 3.0f - centre) < 0.0f) n = -n;
    Vertex(a, n);
    Vertex(b, n);
    Vertex(c, n);
  }
  // Corners must go round the edge, because the split runs along the diagonal from a to c.
  void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    Tri(a, b, c);
    Tri(a, c, d);
  }
  void SmoothTri(const Vector3& a, const Vector3& na, const Vector3& b, const Vector3& nb, const Vector3& c,
                 const Vector3& nc) {
    Vertex(a, na);
    Vertex(b, nb);
    Vertex(c, nc);
  }
};

void Box(Builder& b) {
  const float h = 0.5f;
  // Corners 0 to 3 go round the face at -z and 4 to 7 repeat them at +z, so corner k + 4 lies
  // opposite corner k.
  Vector3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                  {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
  b.Quad(p[0], p[3], p[2], p[1]);  // back (-z)
  b.Quad(p[5], p[6], p[7], p[4]);  // front (+z)
  b.Quad(p[4], p[7], p[3], p[0]);  // left
  b.Quad(p[1], p[2], p[6], p[5]);  // right
  b.Quad(p[3], p[7], p[6], p[2]);  // top
  b.Quad(p[4], p[0], p[1], p[5]);  // bottom
}

// A lathe around y: profile points (radius, y) from bottom to top, with their normals.
void Lathe(Builder& b, const std::vector<std::pair<float, float>>& profile, const std::vector<Vector3>& normals2d,
           int segments) {
  for (int s = 0; s < segments; ++s) {
    float a0 = 2 * kPi * s / segments, a1 = 2 * kPi * (s + 1) / segments;
    auto at = [](float r, float y, float a) { return Vector3(r * std::cos(a), y, r * std::sin(a)); };
    auto nat = [](const Vector3& n2, float a) { return Vector3(n2.x * std::cos(a), n2.y, n2.x * std::sin(a)); };
    // Profile and normals share one index, so both lists need the same length. Where the radius
    // shrinks to about zero a triangle collapses, but its normals still hold, being supplied and
    // not derived from it.
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
      auto [r0, y0] = profile[i];
      auto [r1, y1] = profile[i + 1];
      Vector3 p00 = at(r0, y0, a0), p01 = at(r0, y0, a1), p10 = at(r1, y1, a0), p11 = at(r1, y1, a1);
      Vector3 n00 = nat(normals2d[i], a0), n01 = nat(normals2d[i], a1), n10 = nat(normals2d[i + 1], a0),
              n11 = nat(normals2d[i + 1], a1);
      b.SmoothTri(p00, n00, p10, n10, p11, n11);
      b.SmoothTri(p00, n00, p11, n11, p01, n01);
    }
  }
}

void Sphere(Builder& b, float radius, float yLow, float yHigh, float centreLow, float centreHigh, int rings) {
  // Two hemispheres joined by a straight band: a sphere when the centres coincide.
  std::vector<std::pair<float, float>> profile;
  std::vector<Vector3> normals;
  for (int i = 0; i <= rings; ++i) {
    // The angle climbs from -90 to 90 degrees: with 12 rings, i = 3 gives -45, so radius 0.5 puts
    // the point at (0.354, -0.354) from its centre.
    float t = -kPi / 2 + kPi * i / rings;
    float centre = t < 0 ? centreLow : centreHigh;
    profile.emplace_back(radius * std::cos(t), centre + radius * std::sin(t));
    normals.emplace_back(std::cos(t), std::sin(t), 0.0f);
    if (i == rings / 2 && centreLow != centreHigh) {
      profile.emplace_back(radius, centreHigh);
      normals.emplace_back(1.0f, 0.0f, 0.0f);
    }
  }
  (void)yLow;
  (void)yHigh;
  Lathe(b, profile, normals, 20);
}

// Rim points are stored twice, with a radial normal for the side and a flat one for the cap, which
// keeps the edge sharp.
void Cylinder(Builder& b, int segments) {
  for (int s = 0; s < segments; ++s) {
    float a0 = 2 * kPi * s / segments, a1 = 2 * kPi * (s + 1) / segments;
    Vector3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    Vector3 b0 = d0 * 0.5f + Vector3(0, -1, 0), b1 = d1 * 0.5f + Vector3(0, -1, 0);
    Vector3 t0 = d0 * 0.5f + Vector3(0, 1, 0), t1 = d1 * 0.5f + Vector3(0, 1, 0);
    b.SmoothTri(b0, d0, t0, d0, t1, d1);
    b.SmoothTri(b0, d0, t1, d1, b1, d1);
    b.Tri(Vector3(0, 1, 0), t1, t0);
    b.Tri(Vector3(0, -1, 0), b0, b1);
  }
}

void Pyramid(Builder& b) {
  Vector3 apex(0, 0.5f, 0);
  Vector3 c[4] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
  for (int i = 0; i < 4; ++i) b.Tri(c[i], apex, c[(i + 1) % 4]);
  b.Quad(c[3], c[0], c[1], c[2]);
}

// The widest ring sits at y = 0.1, so the upper point is 0.4 tall and the lower one 0.6.
void Gem(Builder& b) {
  Vector3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
    Vector3 p0(0.4f * std::cos(a0), 0.1f, 0.4f * std::sin(a0)), p1(0.4f * std::cos(a1), 0.1f, 0.4f * std::sin(a1));
    b.Tri(p0, p1, top);
    b.Tri(p1, p0, bottom);
  }
}

// The ends stay open, and the normals are purely radial, so tubes laid end to end along z shade
// without a seam.
void RailTube(Builder& b) {
  const int n = 10;
  for (int s = 0; s < n; ++s) {
    float a0 = 2 * kPi * s / n, a1 = 2 * kPi * (s + 1) / n;
    Vector3 d0(std::cos(a0), std::sin(a0), 0), d1(std::cos(a1), std::sin(a1), 0);
    Vector3 p00 = d0 * 0.5f + Vector3(0, 0, -0.5f), p01 = d1 * 0.5f + Vector3(0, 0, -0.5f);
    Vector3 p10 = d0 * 0.5f + Vector3(0, 0, 0.5f), p11 = d1 * 0.5f + Vector3(0, 0, 0.5f);
    b.SmoothTri(p00, d0, p01, d1, p11, d1);
    b.SmoothTri(p00, d0, p11, d1, p10, d0);
  }
}

void Ramp(Builder& b) {
  Vector3 a(-0.5f, 0, -0.5f), c(0.5f, 0, -0.5f), d(0.5f, 0, 0.5f), e(-0.5f, 0, 0.5f);
  Vector3 f(0.5f, 1, 0.5f), g(-0.5f, 1, 0.5f);
  b.Quad(a, g, f, c);   // slope
  b.Quad(e, d, f, g);   // back wall
  b.Quad(a, c, d, e);   // bottom
  b.Tri(a, e, g);       // left side
  b.Tri(c, f, d);       // right side
}

void FlatQuad(Builder& b) {
  b.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
}

// The inner half of the ring faces the origin, so the outward test in Tri could not orient it; the
// normals come from the angles instead. R + r = 0.5 gives an outer diameter of 1.
void Torus(Builder& b) {
  const int n = 24, m = 10;
  const float R = 0.4f, r = 0.1f;
  auto at = [&](int i, int j) {
    float u = 2 * kPi * i / n, v = 2 * kPi * j / m;
    Vector3 centre(R * std::cos(u), 0, R * std::sin(u));
    Vector3 normal(std::cos(v) * std::cos(u), std::sin(v), std::cos(v) * std::sin(u));
    return std::pair{centre + normal * r, normal};
  };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) {
      auto [p00, n00] = at(i, j);
      auto [p10, n10] = at(i + 1, j);
      auto [p01, n01] = at(i, j + 1);
      auto [p11, n11] = at(i + 1, j + 1);
      b.SmoothTri(p00, n00, p01, n01, p11, n11);
      b.SmoothTri(p00, n00, p11, n11, p10, n10);
    }
}

}  // namespace

MeshData BuildPrimitive(engine::PrimitiveShape shape) {
  Builder b;
  using S = engine::PrimitiveShape;
  switch (shape) {
    case S::Box: Box(b); break;
    case S::Sphere: Sphere(b, 0.5f, -0.5f, 0.5f, 0.0f, 0.0f, 12); break;
    case S::Capsule: Sphere(b, 0.5f, -1.0f, 1.0f, -0.5f, 0.5f, 12); break;
    case S::Cylinder: Cylinder(b, 20); break;
    case S::Pyramid: b.centre = {0, -0.25f, 0}; Pyramid(b); break;
    case S::RailTube: RailTube(b); break;
    // The origin lies in the plane of the ramp's bottom, where the outward test gives zero and
    // decides nothing, so the centre moves inside the wedge.
    case S::Ramp: b.centre = {0, 0.3f, 0.15f}; Ramp(b); break;
    // A flat square has no inside; a centre one unit below it makes its normals point up.
    case S::Quad: b.centre = {0, -1, 0}; FlatQuad(b); break;
    case S::Gem: Gem(b); break;
    case S::Torus: Torus(b); break;
  }
  // A plain return would copy this member of a local; the move hands over its buffer.
  return std::move(b.data);
}

}  // namespace front

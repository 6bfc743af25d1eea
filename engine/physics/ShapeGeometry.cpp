#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  Vector3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  if (len2 <= 1e-12f) return a;
  float t = Mathf::Clamp01(glm::dot(p - a, ab) / len2);
  return a + ab * t;
}

// Entry distance of a ray into a sphere; the origin must be outside.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
  Vector3 oc = o - c;
  float b = glm::dot(oc, d);
  float k = glm::dot(oc, oc) - r * r;
  if (k > 0.0f && b > 0.0f) return false;
  float h = b * b - k;
  if (h < 0.0f) return false;
  t = std::max(0.0f, -b - std::sqrt(h));
  return true;
}

// Entry into a capsule as the nearest of its cylinder and its two end spheres.
bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, float& t,
                Vector3& normal) {
  bool found = false;
  t = kInf;
  Vector3 ba = b - a;
  float baba = glm::dot(ba, ba);
  if (baba > 1e-12f) {
    Vector3 oa = o - a;
    float bard = glm::dot(ba, d);
    float baoa = glm::dot(ba, oa);
    float qa = baba - bard * bard;
    if (qa > 1e-9f * baba) {
      float qb = baba * glm::dot(oa, d) - baoa * bard;
      float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
      float h = qb * qb - qa * qc;
      if (h >= 0.0f) {
        float tc = (-qb - std::sqrt(h)) / qa;
        float y = baoa + tc * bard;
        if (tc >= 0.0f && y > 0.0f && y < baba) {
          t = tc;
          normal = Normalized(oa + d * tc - ba * (y / baba));
          found = true;
        }
      }
    }
  }
  float ts;
  for (const Vector3* c : {&a, &b})
    if (RaySphere(o, d, *c, r, ts) && ts < t) {
      t = ts;
      normal = Normalized(o + d * ts - *c);
      found = true;
    }
  return found;
}

// Slab test against a box given by centre, axes and half extents; the origin must be outside.
bool RayBox(const Vector3& o, const Vector3& d, const Vector3& c, const Vector3 (&axis)[3], const Vector3& half,
            float& t, Vector3& normal) {
  Vector3 rel = o - c;
  float tmin = -kInf, tmax = kInf;
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float oi = glm::dot(rel, axis[i]);
    float di = glm::dot(d, axis[i]);
    if (std::fabs(di) < 1e-9f) {
      if (oi < -half[i] || oi > half[i]) return false;
      continue;
    }
    float inv = 1.0f / di;
    float t1 = (-half[i] - oi) * inv;
    float t2 = (half[i] - oi) * inv;
    float s = -1.0f;  // entering through the -axis face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    if (t1 > tmin) {
      tmin = t1;
      enterAxis = i;
      enterSign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (enterAxis < 0 || tmax < 0.0f) return false;
  t = std::max(0.0f, tmin);
  normal = axis[enterAxis] * enterSign;
  return true;
}

// --- GJK on the cores -------------------------------------------------------

struct Vertex {
  Vector3 w, a, b;  // w = a - b
};

struct Simplex {
  Vertex v[4];
  float bc[4] = {1, 0, 0, 0};
  int n = 0;

  void Keep(std::initializer_list<int> idx, std::initializer_list<float> weights) {
    Vertex nv[4];
    float nb[4];
    int k = 0;
    auto w = weights.begin();
    for (int i : idx) {
      nv[k] = v[i];
      nb[k] = *w++;
      ++k;
    }
    for (int i = 0; i < k; ++i) {
      v[i] = nv[i];
      bc[i] = nb[i];
    }
    n = k;
  }
};

// Closest point of triangle (indices i, j, k of s) to the origin, with barycentric weights.
void ClosestOnTriangle(const Simplex& s, int i, int j, int k, Vector3& out, int idx[3], float w[3], int& count) {
  const Vector3 &a = s.v[i].w, &b = s.v[j].w, &c = s.v[k].w;
  Vector3 ab = b - a, ac = c - a;
  float d1 = glm::dot(ab, -a), d2 = glm::dot(ac, -a);
  if (d1 <= 0.0f && d2 <= 0.0f) {
    out = a, idx[0] = i, w[0] = 1, count = 1;
    return;
  }
  float d3 = glm::dot(ab, -b), d4 = glm::dot(ac, -b);
  if (d3 >= 0.0f && d4 <= d3) {
    out = b, idx[0] = j, w[0] = 1, count = 1;
    return;
  }
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
    float v = d1 / (d1 - d3);
    out = a + ab * v, idx[0] = i, idx[1] = j, w[0] = 1 - v, w[1] = v, count = 2;
    return;
  }
  float d5 = glm::dot(ab, -c), d6 = glm::dot(ac, -c);
  if (d6 >= 0.0f && d5 <= d6) {
    out = c, idx[0] = k, w[0] = 1, count = 1;
    return;
  }
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
    float v = d2 / (d2 - d6);
    out = a + ac * v, idx[0] = i, idx[1] = k, w[0] = 1 - v, w[1] = v, count = 2;
    return;
  }
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    float v = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    out = b + (c - b) * v, idx[0] = j, idx[1] = k, w[0] = 1 - v, w[1] = v, count = 2;
    return;
  }
  float denom = va + vb + vc;
  if (std::fabs(denom) < 1e-30f) {  // degenerate: fall back to vertex a
    out = a, idx[0] = i, w[0] = 1, count = 1;
    return;
  }
  float v = vb / denom, ww = vc / denom;
  out = a + ab * v + ac * ww;
  idx[0] = i, idx[1] = j, idx[2] = k, w[0] = 1 - v - ww, w[1] = v, w[2] = ww, count = 3;
}

void KeepFrom(Simplex& s, const int idx[3], const float w[3], int count) {
  switch (count) {
    case 1: s.Keep({idx[0]}, {w[0]}); break;
    case 2: s.Keep({idx[0], idx[1]}, {w[0], w[1]}); break;
    default: s.Keep({idx[0], idx[1], idx[2]}, {w[0], w[1], w[2]}); break;
  }
}

// Reduces the simplex to the feature closest to the origin; returns that point.
// Returns false when the origin lies inside the tetrahedron (the cores overlap).
bool Solve(Simplex& s, Vector3& v) {
  switch (s.n) {
    case 1:
      s.bc[0] = 1;
      v = s.v[0].w;
      return true;
    case 2: {
      Vector3 a = s.v[0].w, ab = s.v[1].w - a;
      float len2 = glm::dot(ab, ab);
      float t = len2 > 1e-20f ? Mathf::Clamp01(-glm::dot(a, ab) / len2) : 0.0f;
      if (t <= 0.0f) s.Keep({0}, {1});
      else if (t >= 1.0f) s.Keep({1}, {1});
      else s.Keep({0, 1}, {1 - t, t});
      v = a + ab * t;
      return true;
    }
    case 3: {
      int idx[3], count;
      float w[3];
      ClosestOnTriangle(s, 0, 1, 2, v, idx, w, count);
      KeepFrom(s, idx, w, count);
      return true;
    }
    default: {
      static constexpr int faces[4][4] = {{0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {1, 3, 2, 0}};
      const Vector3& p0 = s.v[0].w;
      float vol = glm::dot(s.v[3].w - p0, glm::cross(s.v[1].w - p0, s.v[2].w - p0));
      float scale = glm::dot(s.v[1].w - p0, s.v[1].w - p0) + glm::dot(s.v[2].w - p0, s.v[2].w - p0) +
                    glm::dot(s.v[3].w - p0, s.v[3].w - p0);
      bool flat = std::fabs(vol) <= 1e-7f * scale * std::sqrt(scale) + 1e-30f;
      float best = kInf;
      int bestIdx[3] = {0, 0, 0}, bestCount = 0;
      float bestW[3] = {1, 0, 0};
      bool anyOutside = false;
      for (auto& f : faces) {
        const Vector3 &a = s.v[f[0]].w, &b = s.v[f[1]].w, &c = s.v[f[2]].w, &d = s.v[f[3]].w;
        Vector3 n = glm::cross(b - a, c - a);
        float so = glm::dot(-a, n), sd = glm::dot(d - a, n);
        if (!flat && so * sd >= 0.0f) continue;  // origin on the inner side of this face
        anyOutside = true;
        Vector3 q;
        int idx[3], count;
        float w[3];
        ClosestOnTriangle(s, f[0], f[1], f[2], q, idx, w, count);
        float dq = glm::dot(q, q);
        if (dq < best) {
          best = dq, v = q, bestCount = count;
          for (int m = 0; m < count; ++m) bestIdx[m] = idx[m], bestW[m] = w[m];
        }
      }
      if (!anyOutside) return false;
      KeepFrom(s, bestIdx, bestW, bestCount);
      return true;
    }
  }
}

// Closest distance between the cores of a and b; zero when they overlap.
float CoreDistance(const WorldShape& a, const WorldShape& b, Vector3& onA, Vector3& onB) {
  Simplex s;
  Vector3 d = a.Centre() - b.Centre();
  if (glm::dot(d, d) < 1e-12f) d = Vec3::right;
  s.v[0] = {a.Support(-d) - b.Support(d), a.Support(-d), b.Support(d)};
  s.n = 1;
  Vector3 v = s.v[0].w;
  bool overlap = false;
  for (int iter = 0; iter < 48; ++iter) {
    float vv = glm::dot(v, v);
    if (vv < 1e-14f) {
      overlap = true;
      break;
    }
    Vector3 sa = a.Support(-v), sb = b.Support(v);
    Vector3 w = sa - sb;
    if (vv - glm::dot(v, w) <= 1e-6f * vv + 1e-14f) break;  // no real progress: converged
    bool duplicate = false;
    for (int i = 0; i < s.n; ++i)
      if (s.v[i].w == w) duplicate = true;
    if (duplicate) break;
    s.v[s.n++] = {w, sa, sb};
    if (!Solve(s, v)) {
      overlap = true;
      break;
    }
  }
  onA = Vector3(0.0f), onB = Vector3(0.0f);
  for (int i = 0; i < s.n; ++i) {
    onA += s.v[i].a * s.bc[i];
    onB += s.v[i].b * s.bc[i];
  }
  if (overlap) {
    onB = onA;
    return 0.0f;
  }
  return glm::length(v);
}

}  // namespace

WorldShape WorldShape::Sphere(const Vector3& c, float r) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.p0 = s.p1 = c;
  s.radius = r;
  return s;
}

WorldShape WorldShape::Capsule(const Vector3& a, const Vector3& b, float r) {
  WorldShape s;
  s.kind = Kind::Capsule;
  s.p0 = a;
  s.p1 = b;
  s.radius = r;
  return s;
}

WorldShape WorldShape::Box(const Vector3& c, const Quaternion& rotation, const Vector3& halfExtents) {
  WorldShape s;
  s.kind = Kind::Box;
  s.p0 = s.p1 = c;
  s.axis[0] = rotation * Vec3::right;
  s.axis[1] = rotation * Vec3::up;
  s.axis[2] = rotation * Vec3::forward;
  s.half = glm::abs(halfExtents);
  return s;
}

Aabb WorldShape::Bounds() const {
  if (kind == Kind::Capsule) return {glm::min(p0, p1) - Vector3(radius), glm::max(p0, p1) + Vector3(radius)};
  const Vector3 e = Extent();
  return {p0 - e, p0 + e};
}

Vector3 WorldShape::Extent() const {
  if (kind == Kind::Sphere) return Vector3(radius);
  return glm::abs(axis[0]) * half.x + glm::abs(axis[1]) * half.y + glm::abs(axis[2]) * half.z;
}

Vector3 WorldShape::Support(const Vector3& d) const {
  switch (kind) {
    case Kind::Sphere: return p0;
    case Kind::Capsule: return glm::dot(d, p1 - p0) > 0.0f ? p1 : p0;
    default: {
      Vector3 p = p0;
      for (int i = 0; i < 3; ++i) p += axis[i] * (glm::dot(d, axis[i]) >= 0.0f ? half[i] : -half[i]);
      return p;
    }
  }
}

WorldShape WorldShape::Translated(const Vector3& by) const {
  WorldShape s = *this;
  s.p0 += by;
  s.p1 += by;
  return s;
}

namespace geometry {

float PointDistance(const WorldShape& s, const Vector3& p, Vector3* closest) {
  Vector3 q;
  float r = s.radius;
  switch (s.kind) {
    case WorldShape::Kind::Sphere: q = s.p0; break;
    case WorldShape::Kind::Capsule: q = ClosestOnSegment(s.p0, s.p1, p); break;
    default: {
      Vector3 rel = p - s.p0;
      q = s.p0;
      for (int i = 0; i < 3; ++i) q += s.axis[i] * Mathf::Clamp(glm::dot(rel, s.axis[i]), -s.half[i], s.half[i]);
      break;
    }
  }
  Vector3 diff = p - q;
  float len = glm::length(diff);
  if (len <= r) {
    if (closest) *closest = p;
    return 0.0f;
  }
  if (closest) *closest = q + diff * (r / len);
  return len - r;
}

bool CastRay(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float inflate,
             ShapeHit& hit) {
  // Work near the shape: a level is long and floats are short.
  const Vector3 ref = s.Centre();
  const Vector3 o = origin - ref;
  float t = kInf;
  Vector3 n(0.0f);
  bool found = false;
  switch (s.kind) {
    case WorldShape::Kind::Sphere:
      if ((found = RaySphere(o, dir, Vector3(0.0f), s.radius + inflate, t))) n = Normalized(o + dir * t);
      break;
    case WorldShape::Kind::Capsule:
      found = RayCapsule(o, dir, s.p0 - ref, s.p1 - ref, s.radius + inflate, t, n);
      break;
    default: {
      if (inflate <= 0.0f) {
        found = RayBox(o, dir, Vector3(0.0f), s.axis, s.half, t, n);
        break;
      }
      // A box grown by a sphere lies inside the box grown by the radius on every axis, and
      // matches it over the faces: a hit there is final, only edge and corner regions need more.
      Vector3 grown = s.half + Vector3(inflate);
      float tg;
      Vector3 ng;
      if (!RayBox(o, dir, Vector3(0.0f), s.axis, grown, tg, ng) || tg > maxDistance) return false;
      {
        Vector3 at = o + dir * tg;
        int outside = 0;
        for (int i = 0; i < 3; ++i) outside += std::fabs(glm::dot(at, s.axis[i])) > s.half[i];
        if (outside <= 1) {
          t = tg, n = ng, found = true;
          break;
        }
      }
      // Otherwise: three boxes each grown along one axis, and the twelve edges as capsules.
      for (int i = 0; i < 3; ++i) {
        Vector3 h = s.half;
        h[i] += inflate;
        float ti;
        Vector3 ni;
        if (RayBox(o, dir, Vector3(0.0f), s.axis, h, ti, ni) && ti < t) t = ti, n = ni, found = true;
      }
      for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (int sj = -1; sj <= 1; sj += 2)
          for (int sk = -1; sk <= 1; sk += 2) {
            Vector3 mid = s.axis[j] * (s.half[j] * sj) + s.axis[k] * (s.half[k] * sk);
            Vector3 ext = s.axis[i] * s.half[i];
            float ti;
            Vector3 ni;
            if (RayCapsule(o, dir, mid - ext, mid + ext, inflate, ti, ni) && ti < t) t = ti, n = ni, found = true;
          }
      }
      break;
    }
  }
  if (!found || t > maxDistance) return false;
  hit.distance = t;
  hit.normal = n;
  hit.point = origin + dir * t - n * inflate;
  return true;
}

float Distance(const WorldShape& a, const WorldShape& b, Vector3* onA, Vector3* onB) {
  const Vector3 ref = a.Centre();
  WorldShape la = a.Translated(-ref), lb = b.Translated(-ref);
  Vector3 pa, pb;
  float core = CoreDistance(la, lb, pa, pb);
  float gap = core - a.radius - b.radius;
  if (core > 0.0f) {
    Vector3 n = (pa - pb) / core;  // from b toward a
    pa -= n * a.radius;
    pb += n * b.radius;
  }
  if (onA) *onA = pa + ref;
  if (onB) *onB = pb + ref;
  return std::max(0.0f, gap);
}

namespace {
// The sphere against the box when the answer is clear by more than rounding could move it;
// -1 when it is too close to call. The closest point of a core pair is the nearest point of
// their difference, so the iterative distance never comes out shorter than the exact one,
// and stops within a millionth of it: only a band around touching needs it.
int SphereBoxOverlap(const WorldShape& sphere, const WorldShape& box) {
  const Vector3 rel = sphere.p0 - box.p0;
  float d2 = 0.0f, scale = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float along = glm::dot(rel, box.axis[i]);
    const float out = std::fabs(along) - box.half[i];
    if (out > 0.0f) d2 += out * out;
    scale += std::fabs(along) + box.half[i];
  }
  const float reach = sphere.radius + box.radius;
  const float band = 1e-4f * (scale + reach);
  const float far = reach + band, near = reach - band;
  if (d2 > far * far) return 0;
  if (near > 0.0f && d2 < near * near) return 1;
  return -1;
}

// Two boxes, when the answer is clear by more than rounding could move it; -1 when it is too
// close to call. Apart: an axis (a face normal, or an edge pair's cross product) along which
// their shadows are farther apart than the band, a lower bound of their distance. Touching:
// a point of one inside the other by more than the band. Either way the iterative distance
// agrees.
int BoxBoxOverlap(const WorldShape& a, const WorldShape& b) {
  const Vector3 t = b.p0 - a.p0;
  float scale = 1.0f;
  for (int i = 0; i < 3; ++i) scale += std::fabs(t[i]) + a.half[i] + b.half[i];
  const float band = 1e-5f * scale;
  // Each of a's axes needs its row of ar alone: a pair apart along the first is told sooner.
  float ar[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) ar[i][j] = std::fabs(glm::dot(a.axis[i], b.axis[j]));
    const float reach = a.half[i] + b.half[0] * ar[i][0] + b.half[1] * ar[i][1] + b.half[2] * ar[i][2];
    if (std::fabs(glm::dot(t, a.axis[i])) - reach > band) return 0;
  }
  for (int j = 0; j < 3; ++j) {
    const float reach = b.half[j] + a.half[0] * ar[0][j] + a.half[1] * ar[1][j] + a.half[2] * ar[2][j];
    if (std::fabs(glm::dot(t, b.axis[j])) - reach > band) return 0;
  }
  // A witness point: the point of one box nearest the other's centre, inside the other by more
  // than the band (so a thin box, a pad or a cell, can be the one it lies on).
  auto inside = [band](const WorldShape& from, const WorldShape& into) {
    Vector3 q = from.p0;
    const Vector3 rel = into.p0 - from.p0;
    for (int i = 0; i < 3; ++i)
      q += from.axis[i] * Mathf::Clamp(glm::dot(rel, from.axis[i]), -from.half[i], from.half[i]);
    const Vector3 at = q - into.p0;
    for (int i = 0; i < 3; ++i)
      if (std::fabs(glm::dot(at, into.axis[i])) > into.half[i] - 2.0f * band) return false;
    return true;
  };
  if (inside(a, b) || inside(b, a)) return 1;
  // The edge pairs last: few pairs get this far.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const Vector3 axis = glm::cross(a.axis[i], b.axis[j]);
      const float len2 = glm::dot(axis, axis);
      if (len2 < 1e-4f) continue;  // near-parallel edges: the face normals decide
      const float len = std::sqrt(len2);
      float reach = 0.0f;
      for (int k = 0; k < 3; ++k)
        reach += a.half[k] * std::fabs(glm::dot(a.axis[k], axis)) + b.half[k] * std::fabs(glm::dot(b.axis[k], axis));
      if ((std::fabs(glm::dot(t, axis)) - reach) / len > band) return 0;
    }
  return -1;
}
}  // namespace

bool Overlap(const WorldShape& a, const WorldShape& b) {
  if (a.kind == WorldShape::Kind::Sphere && b.kind == WorldShape::Kind::Sphere) {
    // What the iterative distance does for two points, step for step: the same floats.
    const Vector3 rel = b.p0 - a.p0;
    const float vv = glm::dot(rel, rel);
    if (vv < 1e-14f) return true;
    const float gap = std::sqrt(vv) - a.radius - b.radius;
    return !(gap > 0.0f);
  }
  int clear = -1;
  if (a.kind == WorldShape::Kind::Sphere && b.kind == WorldShape::Kind::Box) clear = SphereBoxOverlap(a, b);
  else if (a.kind == WorldShape::Kind::Box && b.kind == WorldShape::Kind::Sphere) clear = SphereBoxOverlap(b, a);
  else if (a.kind == WorldShape::Kind::Box && b.kind == WorldShape::Kind::Box) clear = BoxBoxOverlap(a, b);
  if (clear >= 0) return clear == 1;
  return Distance(a, b) <= 0.0f;
}

SweepResult Sweep(const WorldShape& moving, const Vector3& dir, float maxDistance, const WorldShape& target,
                  ShapeHit& hit) {
  // Conservative advancement: the closest features give a plane the target lies behind, so moving
  // to that plane along dir can never pass through the target.
  const Vector3 ref = moving.Centre();
  const WorldShape a0 = moving.Translated(-ref), b = target.Translated(-ref);
  const float rsum = moving.radius + target.radius;
  constexpr float kTolerance = 1e-4f;
  float t = 0.0f;
  auto closingAtHit = [&](const Vector3& n) { return -glm::dot(dir, n); };
  for (int iter = 0; iter < 64; ++iter) {
    WorldShape a = a0.Translated(dir * t);
    Vector3 pa, pb;
    float core = CoreDistance(a, b, pa, pb);
    float gap = core - rsum;
    if (core <= 0.0f || gap <= kTolerance) {
      if (iter == 0 && gap <= 0.0f) return SweepResult::StartsInside;
      Vector3 n = core > 0.0f ? (pa - pb) / core : -dir;
      if (rsum < 0.01f && t > 0.0f) {
        // Two flat cores this close give a noisy direction; a step back shows the same
        // features farther apart, so the normal comes out clean.
        float back = std::max(0.0f, t - 0.01f / std::max(closingAtHit(n), 1e-3f));
        Vector3 qa, qb;
        float far = CoreDistance(a0.Translated(dir * back), b, qa, qb);
        if (far > core) n = (qa - qb) / far;
      }
      hit.distance = t;
      hit.normal = n;
      hit.point = pb + n * target.radius + ref;
      return SweepResult::Hit;
    }
    Vector3 n = (pa - pb) / core;
    float closing = -glm::dot(dir, n);
    if (closing <= 1e-7f) return SweepResult::Miss;
    // Aim just short of touching so the cores stay apart and their closest points stay meaningful.
    t += (gap - 0.5f * kTolerance) / closing;
    if (t > maxDistance) return SweepResult::Miss;
  }
  return SweepResult::Miss;
}

}  // namespace geometry
}  // namespace engine

#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/scene/Transform.h"

namespace engine {

namespace {

using dvec3 = glm::dvec3;

// Joined segments repeat their junction point, a few float roundings apart far from the origin;
// a sliver span between the copies would have a tangent of noise and twist the frame.
constexpr double kSamePoint = 1e-3;
constexpr size_t kLeafChords = 8;
constexpr double kInf = std::numeric_limits<double>::infinity();
// Samples per bucket of the distance lookup, on average.
constexpr size_t kSamplesPerBucket = 8;
// Samples walked from a likely interval before the distance lookup is asked instead.
constexpr size_t kNearSteps = 16;
// Carried up and world up further apart than this (cos 60 degrees) leave a point free...
constexpr double kPullMinDot = 0.5;
// ...unless the path runs straight there (turning less than this, radians per unit) and up
// is not upside down: a straight stretch after a loop or corkscrew stands upright again.
constexpr double kStraightCurvature = 0.02;

bool NonZero(const Vector3& v) { return v.x != 0.0f || v.y != 0.0f || v.z != 0.0f; }

// v made square to the unit direction t, or false when v is (nearly) along t.
bool SquareTo(const dvec3& v, const dvec3& t, double minLength, dvec3& out) {
  dvec3 w = v - t * glm::dot(t, v);
  double len = glm::length(w);
  if (len < minLength) return false;
  out = w / len;
  return true;
}

// World up square to the path, unless the path runs within ~17 degrees of vertical.
bool WorldUpSquareTo(const dvec3& t, dvec3& out) { return SquareTo(dvec3(0, 1, 0), t, 0.3, out); }

dvec3 RotateAbout(const dvec3& v, const dvec3& axis, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return v * c + glm::cross(axis, v) * s + axis * (glm::dot(axis, v) * (1.0 - c));
}

double Box2(const dvec3& p, const dvec3& lo, const dvec3& hi) {
  dvec3 q = glm::clamp(p, lo, hi) - p;
  return glm::dot(q, q);
}

// A mix at weight 0 or 1 leaves a vector as it is, unless one of its components is -0 (the mix
// turns it into +0): the shortcuts that skip the table's mix give way then.
bool HasNegativeZero(const dvec3& v) {
  for (int c = 0; c < 3; ++c)
    if (v[c] == 0.0 && std::signbit(v[c])) return true;
  return false;
}

Vector3 ToFloat(const dvec3& v) { return Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)); }

}  // namespace

std::vector<SplinePoint> SplinePath::GetPoints(Space space) const {
  std::vector<SplinePoint> out;
  out.reserve(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) out.push_back(GetPoint(i, space));
  return out;
}

SplinePoint SplinePath::GetPoint(size_t index, Space space) const {
  SplinePoint p = points_.at(index);
  if (space == Space::World) {
    p.position = transform().TransformPoint(p.position);
    if (NonZero(p.normal)) p.normal = transform().TransformDirection(p.normal);
  }
  return p;
}

void SplinePath::SetPoints(const std::vector<SplinePoint>& points, Space space) {
  std::vector<SplinePoint> local = points;
  if (space == Space::World)
    for (SplinePoint& p : local) {
      p.position = transform().InverseTransformPoint(p.position);
      if (NonZero(p.normal)) p.normal = transform().InverseTransformDirection(p.normal);
    }
  points_ = std::move(local);
  MarkDirty();
}

void SplinePath::SetPointPosition(size_t index, const Vector3& position, Space space) {
  points_.at(index).position = space == Space::World ? transform().InverseTransformPoint(position) : position;
  MarkDirty();
}

void SplinePath::SetPointNormal(size_t index, const Vector3& normal, Space space) {
  points_.at(index).normal =
      space == Space::World && NonZero(normal) ? transform().InverseTransformDirection(normal) : normal;
  MarkDirty();
}

void SplinePath::SetPointNormals(const std::vector<Vector3>& normals) {
  for (size_t i = 0; i < points_.size(); ++i) points_[i].normal = normals.at(i);
  if (!UpToDate()) {
    MarkDirty();
    return;
  }
  // The ups as Build would make them on the same curve.
  std::vector<dvec3> q, n;
  CurvePoints(glm::dmat4(builtMatrix_), transform().rotation(), std::numeric_limits<size_t>::max(), q, n);
  if (q.size() >= 2) BuildUps(n);
  lastQuery_.valid = false;
}

void SplinePath::Merge(const std::vector<const SplinePath*>& paths) {
  std::vector<SplinePoint> all;
  for (const SplinePath* p : paths)
    if (p)
      for (SplinePoint& q : p->GetPoints(Space::World)) all.push_back(q);
  SetPoints(all, Space::World);
  Rebuild();
}

void SplinePath::SetSamplingPrecision(double precision) {
  double p = precision;
  if (!(p >= 0.0 && p <= 1.0)) {
    p = std::isnan(p) ? 0.9 : std::clamp(p, 0.0, 1.0);
    LogWarning(fmt::format("sampling precision {} is outside 0..1; using {}", precision, p));
  }
  if (p != precision_) {
    precision_ = p;
    MarkDirty();
  }
}

int SplinePath::samplesPerSpan() const {
  if (precision_ >= 0.999) return 1000;
  double n = std::round(1.0 / (1.0 - precision_));
  return static_cast<int>(std::clamp(n, 1.0, 1000.0));
}

void SplinePath::Rebuild() {
  Build();
  lastQuery_.valid = false;
}

bool SplinePath::UpToDate() const {
  // The world matrix is compared only when the transform may have moved since it last matched.
  const Transform& t = transform();
  if (t.changeCount() == checkedChanges_ && !dirty_) return true;
  if (dirty_ || t.localToWorldMatrix() != builtMatrix_) return false;
  checkedChanges_ = t.changeCount();
  return true;
}

void SplinePath::EnsureBuilt() const {
  if (UpToDate()) return;
  Build();
  lastQuery_.valid = false;
  checkedChanges_ = transform().changeCount();
}

size_t SplinePath::sampleCount() const {
  EnsureBuilt();
  return pos_.size();
}

void SplinePath::CurvePoints(const glm::dmat4& m, const Quaternion& rot, size_t most, std::vector<dvec3>& q,
                             std::vector<dvec3>& n) const {
  for (const SplinePoint& p : points_) {
    dvec3 w = dvec3(m * glm::dvec4(dvec3(p.position), 1.0));
    dvec3 normal = NonZero(p.normal) ? dvec3(rot * p.normal) : dvec3(0.0);
    if (!q.empty() && glm::length(w - q.back()) < kSamePoint) {
      if (n.back() == dvec3(0.0)) n.back() = normal;
      continue;
    }
    if (q.size() == most) return;
    q.push_back(w);
    n.push_back(normal);
  }
}

SplinePath::Span SplinePath::MakeSpan(const std::vector<dvec3>& q, size_t j) {
  const size_t count = q.size();
  dvec3 p1 = q[j], p2 = q[j + 1];
  dvec3 p0 = j > 0 ? q[j - 1] : 2.0 * q[0] - q[1];
  dvec3 p3 = j + 2 < count ? q[j + 2] : 2.0 * q[count - 1] - q[count - 2];
  // Centripetal knots: interval = sqrt(chord length).
  double t01 = std::max(std::sqrt(glm::length(p1 - p0)), 1e-12);
  double t12 = std::max(std::sqrt(glm::length(p2 - p1)), 1e-12);
  double t23 = std::max(std::sqrt(glm::length(p3 - p2)), 1e-12);
  dvec3 m1 = ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12) + (p2 - p1) / t12) * t12;
  dvec3 m2 = ((p2 - p1) / t12 - (p3 - p1) / (t12 + t23) + (p3 - p2) / t23) * t12;
  return {2.0 * p1 - 2.0 * p2 + m1 + m2, -3.0 * p1 + 3.0 * p2 - 2.0 * m1 - m2, m1, p1};
}

void SplinePath::Build() const {
  dirty_ = false;
  builtMatrix_ = transform().localToWorldMatrix();
  const glm::dmat4 m(builtMatrix_);
  const Quaternion rot = transform().rotation();

  std::vector<dvec3> q, n;
  q.reserve(points_.size());
  n.reserve(points_.size());
  CurvePoints(m, rot, std::numeric_limits<size_t>::max(), q, n);

  spans_.clear();
  pos_.clear();
  tan_.clear();
  up_.clear();
  u_.clear();
  dist_.clear();
  nodes_.clear();
  distBuckets_.clear();
  bucketWidth_ = 0.0;
  pointSample_.clear();
  chordDeviation_ = 0.0;
  hasSingle_ = q.size() == 1;
  if (hasSingle_) single_ = q[0];
  if (q.size() < 2) return;

  const size_t count = q.size();
  spans_.reserve(count - 1);
  for (size_t j = 0; j + 1 < count; ++j) spans_.push_back(MakeSpan(q, j));

  const int per = samplesPerSpan();
  builtPer_ = per;
  // Between two samples h apart in the parameter the curve stays within h^2 / 8 * max|C''| of
  // their chord; C'' is linear on a span, so its largest length is at an end.
  double worstSecond = 0.0;
  for (const Span& sp : spans_)
    worstSecond = std::max({worstSecond, glm::length(2.0 * sp.b), glm::length(6.0 * sp.a + 2.0 * sp.b)});
  chordDeviation_ = worstSecond / (8.0 * per * per) * 1.01;
  const size_t total = (count - 1) * static_cast<size_t>(per) + 1;
  pos_.reserve(total);
  tan_.reserve(total);
  u_.reserve(total);
  dist_.reserve(total);
  pointSample_.reserve(count);
  for (size_t j = 0; j < count; ++j) {
    pointSample_.push_back(static_cast<uint32_t>(j * per));
    const int steps = j + 1 < count ? per : 1;
    for (int k = 0; k < steps; ++k) {
      double u = static_cast<double>(j) + static_cast<double>(k) / per;
      // The position and derivative, sharing the span lookup.
      double s;
      const Span& sp = SpanAt(u, s);
      dvec3 p = SpanPosition(sp, s);
      dvec3 d = SpanDerivative(sp, s);
      double len = glm::length(d);
      size_t span = std::min(j, count - 2);
      dvec3 t = len > 1e-12 ? d / len : glm::normalize(q[span + 1] - q[span]);
      dist_.push_back(pos_.empty() ? 0.0 : dist_.back() + glm::length(p - pos_.back()));
      pos_.push_back(p);
      tan_.push_back(t);
      u_.push_back(u);
    }
  }
  BuildUps(n);
  BuildTree();
  BuildDistanceBuckets();
}

glm::dvec3 SplinePath::FirstUp(const dvec3& normal, const dvec3& tangent) const {
  dvec3 first;
  if (!(normal != dvec3(0.0) && SquareTo(normal, tangent, 1e-6, first)) && !WorldUpSquareTo(tangent, first) &&
      !SquareTo(dvec3(transform().up()), tangent, 1e-3, first) && !SquareTo(dvec3(0, 0, 1), tangent, 1e-3, first))
    SquareTo(dvec3(1, 0, 0), tangent, 0.0, first);
  return first;
}

void SplinePath::BuildUps(const std::vector<dvec3>& normals) const {
  const size_t count = pos_.size();
  up_.assign(count, dvec3(0, 1, 0));

  up_[0] = FirstUp(normals[0], tan_[0]);

  size_t anchor = 0;
  size_t nextPoint = 1;
  for (size_t i = 1; i < count; ++i) {
    // Double reflection: the rotation-minimising frame carried from sample i-1 to i.
    dvec3 r = up_[i - 1];
    dvec3 v1 = pos_[i] - pos_[i - 1];
    double c1 = glm::dot(v1, v1);
    if (c1 > 1e-24) {
      dvec3 rl = r - (2.0 / c1) * glm::dot(v1, r) * v1;
      dvec3 tl = tan_[i - 1] - (2.0 / c1) * glm::dot(v1, tan_[i - 1]) * v1;
      dvec3 v2 = tan_[i] - tl;
      double c2 = glm::dot(v2, v2);
      r = c2 > 1e-24 ? rl - (2.0 / c2) * glm::dot(v2, rl) * v2 : rl;
    }
    if (!SquareTo(r, tan_[i], 1e-9, r)) r = up_[i - 1];
    up_[i] = r;

    if (nextPoint >= pointSample_.size() || pointSample_[nextPoint] != i) continue;
    const dvec3& authored = normals[nextPoint];
    ++nextPoint;
    dvec3 target;
    bool pull = false;
    if (authored != dvec3(0.0)) {
      pull = SquareTo(authored, tan_[i], 1e-6, target);
    } else if (WorldUpSquareTo(tan_[i], target)) {
      const double dot = glm::dot(target, r);
      pull = dot >= kPullMinDot || (dot > -kPullMinDot && CurvatureAt(i) < kStraightCurvature);
    }
    if (!pull) continue;
    double twist = std::atan2(glm::dot(glm::cross(r, target), tan_[i]), glm::dot(r, target));
    double span = dist_[i] - dist_[anchor];
    for (size_t k = anchor + 1; k <= i; ++k) {
      double w = span > 0.0 ? (dist_[k] - dist_[anchor]) / span : 1.0;
      up_[k] = RotateAbout(up_[k], tan_[k], twist * w);
    }
    up_[i] = target;
    anchor = i;
  }
}

double SplinePath::CurvatureAt(size_t i) const {
  const size_t a = i > 0 ? i - 1 : i, b = std::min(i + 1, pos_.size() - 1);
  const double span = dist_[b] - dist_[a];
  if (span <= 0.0) return 0.0;
  return std::acos(std::clamp(glm::dot(tan_[a], tan_[b]), -1.0, 1.0)) / span;
}

void SplinePath::BuildTree() const {
  if (pos_.size() < 2) return;
  nodes_.reserve(2 * (pos_.size() / kLeafChords + 1));
  BuildNode(0, static_cast<uint32_t>(pos_.size() - 1));
}

int32_t SplinePath::BuildNode(uint32_t first, uint32_t last) const {
  Node node;
  node.first = first;
  node.last = last;
  int32_t index = static_cast<int32_t>(nodes_.size());
  nodes_.push_back(node);
  if (last - first > kLeafChords) {
    // A parent's box is its children's together (they share the middle sample).
    uint32_t mid = first + (last - first) / 2;
    int32_t l = BuildNode(first, mid);
    int32_t r = BuildNode(mid, last);
    Node& n = nodes_[index];
    n.left = l;
    n.right = r;
    n.lo = glm::min(nodes_[l].lo, nodes_[r].lo);
    n.hi = glm::max(nodes_[l].hi, nodes_[r].hi);
    return index;
  }
  Node& n = nodes_[index];
  n.lo = n.hi = pos_[first];
  for (uint32_t i = first + 1; i <= last; ++i) {
    n.lo = glm::min(n.lo, pos_[i]);
    n.hi = glm::max(n.hi, pos_[i]);
  }
  return index;
}

glm::dvec3 SplinePath::SpanPosition(const Span& p, double s) { return ((p.a * s + p.b) * s + p.c) * s + p.d; }

glm::dvec3 SplinePath::SpanDerivative(const Span& p, double s) { return (3.0 * p.a * s + 2.0 * p.b) * s + p.c; }

glm::dvec3 SplinePath::SpanSecond(const Span& p, double s) { return 6.0 * p.a * s + 2.0 * p.b; }

const SplinePath::Span& SplinePath::SpanAt(double u, double& s) const {
  size_t j = std::min(static_cast<size_t>(std::max(u, 0.0)), spans_.size() - 1);
  s = std::clamp(u - static_cast<double>(j), 0.0, 1.0);
  return spans_[j];
}

void SplinePath::BuildDistanceBuckets() const {
  distBuckets_.clear();
  bucketWidth_ = 0.0;
  const double total = dist_.back();
  if (!(total > 0.0)) return;
  const size_t count = dist_.size() / kSamplesPerBucket + 1;
  bucketWidth_ = total / static_cast<double>(count);
  distBuckets_.reserve(count + 1);
  size_t at = 0;
  for (size_t k = 0; k <= count; ++k) {
    const double edge = static_cast<double>(k) * bucketWidth_;
    while (at < dist_.size() && dist_[at] <= edge) ++at;
    distBuckets_.push_back(static_cast<uint32_t>(at));
  }
}

size_t SplinePath::IntervalAtDistance(double d) const {
  // The samples at or below d, counted in d's bucket only: every sample below the bucket's
  // lower edge is at or below d, none above its upper edge is.
  auto lo = dist_.begin(), hi = dist_.end();
  if (bucketWidth_ > 0.0 && d >= 0.0 && d <= dist_.back()) {
    // The ends, where every whole-path search starts and stops (the table is sorted here).
    if (d < dist_[1]) return 0;
    if (d == dist_.back()) return dist_.size() - 2;
    const size_t last = distBuckets_.size() - 1;
    size_t k = std::min(static_cast<size_t>(d / bucketWidth_), last);
    while (k > 0 && d < static_cast<double>(k) * bucketWidth_) --k;
    while (k < last && d >= static_cast<double>(k + 1) * bucketWidth_) ++k;
    lo = dist_.begin() + distBuckets_[k];
    if (k < last) hi = dist_.begin() + distBuckets_[k + 1];
  }
  auto it = std::upper_bound(lo, hi, d);
  size_t i = it == dist_.begin() ? 0 : static_cast<size_t>(it - dist_.begin()) - 1;
  return std::min(i, dist_.size() - 2);
}

size_t SplinePath::IntervalAtDistance(double d, size_t near) const {
  // With buckets the table is sorted, so the interval whose ends hold d is the one the lookup
  // would find: a few steps from `near` reach it when it is close.
  if (bucketWidth_ > 0.0) {
    const size_t n = dist_.size();
    size_t i = std::min(near, n - 2);
    for (size_t step = 0; step < kNearSteps; ++step) {
      if (d < dist_[i]) {
        if (i == 0) break;
        --i;
      } else if (!(d < dist_[i + 1])) {
        if (i + 2 == n) break;
        ++i;
      } else {
        return i;
      }
    }
  }
  return IntervalAtDistance(d);
}

size_t SplinePath::IntervalAtParameter(double u) const {
  // Samples sit at j + k / per: start at the one u points at and step to the last at or below u.
  const size_t n = u_.size();
  if (u >= 0.0 && u <= u_.back()) {
    size_t g = std::min(static_cast<size_t>(u * builtPer_), n - 1);
    while (g + 1 < n && u_[g + 1] <= u) ++g;
    while (g > 0 && u_[g] > u) --g;
    return std::min(g, n - 2);
  }
  auto it = std::upper_bound(u_.begin(), u_.end(), u);
  size_t i = it == u_.begin() ? 0 : static_cast<size_t>(it - u_.begin()) - 1;
  return std::min(i, n - 2);
}

double SplinePath::DistanceAtParameter(double u, size_t& interval) const {
  const size_t i = interval = IntervalAtParameter(u);
  double du = u_[i + 1] - u_[i];
  double f = du > 0.0 ? std::clamp((u - u_[i]) / du, 0.0, 1.0) : 0.0;
  return dist_[i] + f * (dist_[i + 1] - dist_[i]);
}

SplineSample SplinePath::SampleAtDistance(double d) const {
  d = std::clamp(d, 0.0, dist_.back());
  return SampleInInterval(d, IntervalAtDistance(d));
}

SplineSample SplinePath::SampleInInterval(double d, size_t i) const {
  const double total = dist_.back();
  double seg = dist_[i + 1] - dist_[i];
  double f = seg > 0.0 ? std::clamp((d - dist_[i]) / seg, 0.0, 1.0) : 0.0;
  double u = u_[i] + f * (u_[i + 1] - u_[i]);
  double at;
  const Span& span = SpanAt(u, at);
  dvec3 der = SpanDerivative(span, at);
  double len = glm::length(der);
  dvec3 fwd = len > 1e-12 ? der / len : glm::normalize(glm::mix(tan_[i], tan_[i + 1], f));
  dvec3 up;
  if (!SquareTo(glm::mix(up_[i], up_[i + 1], f), fwd, 1e-9, up) && !SquareTo(up_[i], fwd, 1e-9, up)) up = up_[i];

  SplineSample s;
  s.position = ToFloat(SpanPosition(span, at));
  s.forward = ToFloat(fwd);
  s.up = ToFloat(up);
  s.percent = total > 0.0 ? d / total : 0.0;
  return s;
}

SplineSample SplinePath::Fallback() const {
  SplineSample s;
  s.position = hasSingle_ ? ToFloat(single_) : transform().position();
  s.forward = transform().forward();
  s.up = transform().up();
  return s;
}

SplineSample SplinePath::Evaluate(double percent) const {
  EnsureBuilt();
  double p = std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 1.0);
  SplineSample s = pos_.empty() ? Fallback() : SampleAtDistance(p * dist_.back());
  s.percent = p;
  return s;
}

SplineSample SplinePath::EvaluateStart() const {
  if (UpToDate()) return Evaluate(0.0);
  // What Build and SampleAtDistance(0) would work out, from the first span alone: the first
  // sample's position and tangent, the first up, and (for the one interval at distance 0) that
  // the second sample lies apart from the first. Anything unusual takes the long way.
  if (!FiniteInputs()) return Evaluate(0.0);
  const int per = samplesPerSpan();
  if (per < 2) return Evaluate(0.0);
  std::vector<dvec3> q, n;
  q.reserve(3);
  n.reserve(3);
  CurvePoints(glm::dmat4(transform().localToWorldMatrix()), transform().rotation(), 3, q, n);
  if (q.size() < 2) return Evaluate(0.0);
  const Span span = MakeSpan(q, 0);
  const dvec3 start = SpanPosition(span, 0.0);
  const dvec3 der = SpanDerivative(span, 0.0);
  const double len = glm::length(der);
  const double second = 0.0 + glm::length(SpanPosition(span, 0.0 + 1.0 / per) - start);
  if (!(len > 1e-12) || !(second > 0.0)) return Evaluate(0.0);
  const dvec3 fwd = der / len;
  const dvec3 first = FirstUp(n[0], fwd);
  // The up is mixed with the second sample's at weight 0, which leaves it as it is unless a
  // component is -0.
  if (HasNegativeZero(first)) return Evaluate(0.0);
  dvec3 up;
  if (!SquareTo(first, fwd, 1e-9, up)) up = first;
  SplineSample s;
  s.position = ToFloat(start);
  s.forward = ToFloat(fwd);
  s.up = ToFloat(up);
  s.percent = 0.0;
  return s;
}

Vector3 SplinePath::EndDirection() const {
  SplineSample end;
  if (UpToDate() || !FarEnd(end, false)) return Evaluate(1.0).forward;
  return end.forward;
}

SplineSample SplinePath::EvaluateEnd() const {
  SplineSample end;
  if (UpToDate() || !FarEnd(end, true)) return Evaluate(1.0);
  return end;
}

bool SplinePath::FarEnd(SplineSample& out, bool withUp) const {
  if (!FiniteInputs()) return false;
  // Evaluate(1) reads the table's last interval at weight 1, which is the end of the last span,
  // as long as that interval has a length the running distance does not round away. Its length
  // against a bound on the whole length (the sum of each span's largest speed) says so.
  std::vector<dvec3> q, n;
  q.reserve(points_.size());
  n.reserve(points_.size());
  CurvePoints(glm::dmat4(transform().localToWorldMatrix()), transform().rotation(),
              std::numeric_limits<size_t>::max(), q, n);
  if (q.size() < 2) return false;
  double whole = 0.0;
  for (size_t j = 0; j + 1 < q.size(); ++j) {
    const Span sp = MakeSpan(q, j);
    whole += 3.0 * glm::length(sp.a) + 2.0 * glm::length(sp.b) + glm::length(sp.c);
  }
  const Span last = MakeSpan(q, q.size() - 2);
  const dvec3 end = SpanPosition(last, 1.0);
  const double lastInterval = glm::length(end - SpanPosition(last, 1.0 - 1.0 / samplesPerSpan()));
  const dvec3 der = SpanDerivative(last, 1.0);
  const double len = glm::length(der);
  if (!(len > 1e-12) || !(lastInterval > whole * 1e-9)) return false;
  const dvec3 fwd = der / len;
  dvec3 up(0, 1, 0);
  if (withUp) {
    // The last sample's up is the last point's authored normal made square to the path (the
    // frame carried there is pulled to it, whatever it was). It is mixed with the one before
    // at weight 1, which leaves it as it is unless a component is -0.
    dvec3 target;
    if (n.back() == dvec3(0.0) || !SquareTo(n.back(), fwd, 1e-6, target)) return false;
    if (HasNegativeZero(target)) return false;
    if (!SquareTo(target, fwd, 1e-9, up)) return false;
  }
  out.position = ToFloat(end);
  out.forward = ToFloat(fwd);
  out.up = ToFloat(up);
  out.percent = 1.0;
  return true;
}

bool SplinePath::FiniteInputs() const {
  const Matrix4& world = transform().localToWorldMatrix();
  for (int c = 0; c < 4; ++c)
    if (!std::isfinite(world[c].x) || !std::isfinite(world[c].y) || !std::isfinite(world[c].z) ||
        !std::isfinite(world[c].w))
      return false;
  for (const SplinePoint& p : points_)
    if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) || !std::isfinite(p.position.z) ||
        !std::isfinite(p.normal.x) || !std::isfinite(p.normal.y) || !std::isfinite(p.normal.z))
      return false;
  return true;
}

Vector3 SplinePath::EvaluatePosition(double percent) const { return Evaluate(percent).position; }

double SplinePath::length() const {
  EnsureBuilt();
  return dist_.empty() ? 0.0 : dist_.back();
}

double SplinePath::CalculateLength(double from, double to) const {
  from = std::clamp(from, 0.0, 1.0);
  to = std::clamp(to, 0.0, 1.0);
  return std::fabs(to - from) * length();
}

double SplinePath::PercentAtDistance(double distance) const {
  double total = length();
  return total > 0.0 ? std::clamp(distance / total, 0.0, 1.0) : 0.0;
}

double SplinePath::Travel(double from, double distance, TravelDirection direction, double* moved) const {
  from = std::isnan(from) ? 0.0 : std::clamp(from, 0.0, 1.0);
  double total = length();
  if (total <= 0.0) {
    if (moved) *moved = 0.0;
    return from;
  }
  double d0 = from * total;
  double d1 = std::clamp(d0 + (direction == TravelDirection::Forward ? distance : -distance), 0.0, total);
  if (moved) *moved = std::fabs(d1 - d0);
  return d1 / total;
}

SplineSample SplinePath::Project(const Vector3& point, double from, double to) const {
  return Project(point, from, to, subdivisions_);
}

SplineSample SplinePath::Project(const Vector3& point, double from, double to, int subdivisions) const {
  SplineSample s;
  ProjectCore(point, from, to, subdivisions, kInf, s);
  return s;
}

bool SplinePath::ProjectWithin(const Vector3& point, double maxDistance, SplineSample& out, double from,
                               double to) const {
  return ProjectCore(point, from, to, subdivisions_, maxDistance, out);
}

bool SplinePath::ProjectCore(const Vector3& point, double from, double to, int subdivisions, double maxDistance,
                             SplineSample& out) const {
  EnsureBuilt();
  const double askedFrom = from, askedTo = to;
  from = std::clamp(from, 0.0, 1.0);
  to = std::clamp(to, 0.0, 1.0);
  if (from > to) std::swap(from, to);
  if (pos_.empty() || dist_.back() <= 0.0) {
    out = Evaluate(from);
    return true;
  }
  // Every node's box lies inside the root's, so none is nearer than it: a path wholly beyond
  // the limit is refused before anything else is looked up.
  const Limit limit = LimitFor(dvec3(point), maxDistance);
  if (maxDistance < kInf && Box2(dvec3(point), nodes_[0].lo, nodes_[0].hi) >= limit.best) return false;
  // A body at rest (waiting to start, stopped, between steps that do not move it) is asked
  // about the same point every step: the answer is that of the last search.
  const Query query{point, subdivisions, askedFrom, askedTo, maxDistance};
  if (!lastQuery_.valid || std::memcmp(&lastQuery_.query, &query, sizeof(Query)) != 0) {
    lastQuery_.found = Search(point, from, to, subdivisions, limit, lastQuery_.sample);
    lastQuery_.query = query;
    lastQuery_.valid = true;
  }
  if (lastQuery_.found) out = lastQuery_.sample;
  return lastQuery_.found;
}

SplinePath::Limit SplinePath::LimitFor(const glm::dvec3& p, double maxDistance) const {
  // A limited search starts with the limit as its best. Whatever the search can answer lies on
  // the curve, within chordDeviation_ of the chords searched, and is then rounded to float and
  // measured in float: the limit is widened by all of that. Seeded this way, the search finds
  // the same chord as an unlimited one whenever that chord is within the limit: it only skips
  // boxes the unlimited search would find nothing nearer in. The seed sits a hair above the
  // limit, so a chord found just under it (where box and chord roundings could part the two
  // searches) is not taken for a find.
  Limit limit{kInf, kInf};
  if (maxDistance < kInf) {
    const double scale = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z), std::fabs(maxDistance), 1.0});
    const double reach = maxDistance + chordDeviation_ + 1e-5 * scale;
    limit.found = reach > 0.0 ? reach * reach : 0.0;
    limit.best = limit.found * (1.0 + 1e-8);
  }
  return limit;
}

bool SplinePath::Search(const Vector3& point, double from, double to, int subdivisions, const Limit& limit,
                        SplineSample& out) const {
  const double total = dist_.back();
  const dvec3 p(point);

  double best = limit.best;
  // A tracker's stretch moves a little each step: its ends are looked for near the last ones.
  const size_t cFrom = IntervalAtDistance(from * total, lastRange_[0]);
  const size_t cTo = IntervalAtDistance(to * total, lastRange_[1]);
  lastRange_[0] = cFrom;
  lastRange_[1] = cTo;
  size_t bestChord = cFrom;
  double bestF = 0.0;
  // Start from the smallest node holding the whole range: the nodes above it would only add
  // the tests of children outside the range, which find nothing.
  int32_t start = 0;
  while (nodes_[start].left >= 0) {
    const Node& node = nodes_[start];
    if (cFrom >= nodes_[node.left].first && cTo < nodes_[node.left].last)
      start = node.left;
    else if (cFrom >= nodes_[node.right].first && cTo < nodes_[node.right].last)
      start = node.right;
    else
      break;
  }
  // Each pending node carries its box distance, worked out once when its parent ordered it.
  struct Pending {
    int32_t node;
    double box2;
  };
  Pending stack[64];
  int top = 0;
  stack[top++] = {start, Box2(p, nodes_[start].lo, nodes_[start].hi)};
  while (top > 0) {
    const Pending pending = stack[--top];
    const Node& node = nodes_[pending.node];
    if (node.last <= cFrom || node.first > cTo || pending.box2 >= best) continue;
    if (node.left < 0) {
      size_t lo = std::max<size_t>(node.first, cFrom), hi = std::min<size_t>(node.last - 1, cTo);
      for (size_t c = lo; c <= hi; ++c) {
        dvec3 a = pos_[c], ab = pos_[c + 1] - a;
        double len2 = glm::dot(ab, ab);
        double f = len2 > 0.0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
        dvec3 q = a + ab * f - p;
        double d2 = glm::dot(q, q);
        if (d2 < best) {
          best = d2;
          bestChord = c;
          bestF = f;
        }
      }
      continue;
    }
    const Node& l = nodes_[node.left];
    const Node& r = nodes_[node.right];
    const Pending left{node.left, Box2(p, l.lo, l.hi)}, right{node.right, Box2(p, r.lo, r.hi)};
    const bool leftFirst = left.box2 <= right.box2;
    stack[top++] = leftFirst ? right : left;
    stack[top++] = leftFirst ? left : right;
  }
  if (limit.found < kInf && !(best < limit.found)) return false;

  // Refine on the curve itself: Newton steps on (C(u) - p) . C'(u) = 0 from the chord's nearest
  // point, each kept only when it brings the curve nearer.
  double u = u_[bestChord] + bestF * (u_[bestChord + 1] - u_[bestChord]);
  if (subdivisions > 0) {
    const double uMin = u_[cFrom], uMax = u_[cTo + 1];
    // The curve's offset from the point at a parameter, and the span it was read on: a kept
    // step's derivatives are read on that span again.
    struct Offset {
      const Span* span;
      double s;
      dvec3 e;
    };
    auto offsetAt = [&](double v) {
      Offset o;
      o.span = &SpanAt(v, o.s);
      o.e = SpanPosition(*o.span, o.s) - p;
      return o;
    };
    Offset at = offsetAt(u);
    double bestCurve = glm::dot(at.e, at.e);
    for (int round = 0; round < subdivisions; ++round) {
      const dvec3 d1 = SpanDerivative(*at.span, at.s), d2 = SpanSecond(*at.span, at.s);
      double f = glm::dot(at.e, d1), df = glm::dot(d1, d1) + glm::dot(at.e, d2);
      if (df <= 0.0 || f == 0.0) break;
      double step = f / df;
      double next = std::clamp(u - step, uMin, uMax);
      // A step that no longer moves u changes nothing, in this round or any after it.
      if (next == u) break;
      Offset there = offsetAt(next);
      double dn = glm::dot(there.e, there.e);
      for (int halve = 0; dn > bestCurve && halve < 4; ++halve) {
        next = std::clamp(u - (step *= 0.5), uMin, uMax);
        there = offsetAt(next);
        dn = glm::dot(there.e, there.e);
      }
      if (dn > bestCurve || next == u) break;
      u = next;
      at = there;
      bestCurve = dn;
    }
  }
  size_t interval = bestChord;
  double d = subdivisions > 0 ? DistanceAtParameter(u, interval)
                              : dist_[bestChord] + bestF * (dist_[bestChord + 1] - dist_[bestChord]);
  double percent = std::clamp(d / total, from, to);
  // The sample is read where the distance was, unless the percent's rounding crossed a sample.
  const double at = std::clamp(percent * total, 0.0, total);
  out = SampleInInterval(at, IntervalAtDistance(at, interval));
  out.percent = percent;
  return true;
}

float SplinePath::LowestPointHeight() const {
  if (points_.empty()) return 0.0f;
  float lowest = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < points_.size(); ++i) lowest = std::min(lowest, GetPoint(i, Space::World).position.y);
  return lowest;
}

}  // namespace engine

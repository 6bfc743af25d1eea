#pragma once
// A smooth path through control points: the curve the hero rides.
//
// Points are kept local to the path's transform, so a segment moved into
// place carries its path along; every query answers in world space. The curve
// is a centripetal Catmull-Rom spline through the world positions of the
// points (it passes through every point and never loops or cusps between
// them). Consecutive points closer than 1e-3 count once, so joined paths that
// repeat a junction point stay smooth.
//
// Percent (0..1, double) is proportional to distance along the curve: a table
// of samples maps distance to the curve parameter, and every evaluation lands
// exactly on the curve. The table is rebuilt on demand when the points, the
// sampling precision or the transform's world matrix changed since the last
// build, or at once through Rebuild().
//
// Up: a rotation-minimising frame carried along the samples, so up stays
// continuous through corners, slopes and full vertical loops. At each control
// point the frame is pulled (with the twist spread evenly over the distance
// since the previous pull) to the point's authored normal when it has one, or
// else to world up made square to the path when that is within 60 degrees of
// the carried up (or, where the path runs straight, anything short of upside
// down) and the path is not near vertical there. So flat and sloped stretches
// stay upright, a loop carries up around its inside and stands upright on the
// straight after it, and a climbing corner does not leave the hero rolled.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Local };

struct SplinePoint {
  Vector3 position{0.0f};
  // Authored up at this point; zero lets the path choose (see above).
  Vector3 normal{0.0f};
};

// One evaluated point of a path.
struct SplineSample {
  Vector3 position{0.0f};
  Vector3 forward{0.0f, 0.0f, 1.0f};
  Vector3 up{0.0f, 1.0f, 0.0f};
  double percent = 0.0;
  Vector3 right() const { return glm::cross(up, forward); }
  Quaternion rotation() const { return LookRotation(forward, up); }
};

enum class TravelDirection { Forward, Backward };

class SplinePath : public Component {
 public:
  SplinePath() = default;
  explicit SplinePath(std::vector<SplinePoint> localPoints) : points_(std::move(localPoints)) {}

  // Control points.
  size_t pointCount() const { return points_.size(); }
  std::vector<SplinePoint> GetPoints(Space space = Space::World) const;
  SplinePoint GetPoint(size_t index, Space space = Space::World) const;
  void SetPoints(const std::vector<SplinePoint>& points, Space space = Space::World);
  void SetPointPosition(size_t index, const Vector3& position, Space space = Space::World);
  void SetPointNormal(size_t index, const Vector3& normal, Space space = Space::World);
  // Every point's normal (local, one a point). A built table keeps its curve, samples and
  // distances, which do not depend on normals, and only works its ups out again.
  void SetPointNormals(const std::vector<Vector3>& normals);
  // These points (world space) become this path's points, path after path, and the path is rebuilt.
  void Merge(const std::vector<const SplinePath*>& paths);

  // Samples per span between two control points: round(1 / (1 - precision)), 1 to 1000.
  // 0.9 (the default) gives 10, 0.98 gives 50. Values outside 0..1 are clamped with a warning.
  double samplingPrecision() const { return precision_; }
  void SetSamplingPrecision(double precision);
  int samplesPerSpan() const;

  // Newton steps taken on the curve itself after the nearest sample chord is found (4 by
  // default; 3 already lands within 1e-6 of the true nearest point on game paths). 0 answers
  // from the sample chords alone.
  int subdivisions() const { return subdivisions_; }
  void SetSubdivisions(int rounds) { subdivisions_ = rounds < 0 ? 0 : rounds; }

  // Builds the sample table now (it is otherwise built on first use after a change).
  void Rebuild();
  // Whether the sample table matches the points and the pose (queries need no build).
  bool IsBuilt() const { return UpToDate(); }

  // Evaluation; percent is clamped to 0..1.
  SplineSample Evaluate(double percent) const;
  Vector3 EvaluatePosition(double percent) const;
  // Exactly Evaluate(0), without building the sample table when it is out of date: for a path
  // about to be moved (a segment finding its entrance before it is put in place).
  SplineSample EvaluateStart() const;
  // Exactly Evaluate(1).forward, likewise: for a path about to be changed (a ramp stretched
  // along its end direction).
  Vector3 EndDirection() const;
  // Exactly Evaluate(1), likewise, when the last point has an authored normal (a segment's exit,
  // asked as the next segment is attached; the table waits until something rides the path).
  SplineSample EvaluateEnd() const;

  // World length of the whole path, or between two percents (order does not matter).
  double length() const;
  double CalculateLength(double from = 0.0, double to = 1.0) const;
  // The percent reached after moving `distance` along the path from `from`; stops at the ends.
  // `moved`, when given, receives the distance actually covered.
  double Travel(double from, double distance, TravelDirection direction = TravelDirection::Forward,
                double* moved = nullptr) const;
  double PercentAtDistance(double distance) const;

  // The nearest point of the path to a world point, searched between two percents. The path
  // keeps its last answer: the same question again, with nothing changed, is not searched again.
  SplineSample Project(const Vector3& point, double from = 0.0, double to = 1.0) const;
  SplineSample Project(const Vector3& point, double from, double to, int subdivisions) const;
  // Project, for a caller that only wants answers within `maxDistance` of the point: false when
  // the point Project would give is certainly farther than that (Distance(sample.position, point)
  // > maxDistance; `out` is left alone), else true with exactly the sample Project gives. The
  // search then skips everything farther, so far paths and far stretches cost next to nothing.
  bool ProjectWithin(const Vector3& point, double maxDistance, SplineSample& out, double from = 0.0,
                     double to = 1.0) const;

  // Lowest world height among the control points (0 without points).
  float LowestPointHeight() const;

  // Number of samples in the current table (for tests and diagnostics).
  size_t sampleCount() const;

 private:
  struct Span {  // p(s) = ((a s + b) s + c) s + d for s in 0..1
    glm::dvec3 a, b, c, d;
  };
  struct Node {
    glm::dvec3 lo, hi;
    uint32_t first, last;  // chords [first, last)
    int32_t left = -1, right = -1;
  };

  // A projection asked, as given (the memo of the last one compares it byte for byte).
  struct Query {
    Vector3 point;
    int subdivisions;
    double from, to, maxDistance;
  };
  static_assert(sizeof(Query) == 40, "a Query has no padding");
  struct LastQuery {
    bool valid = false;
    bool found = false;
    Query query{};
    SplineSample sample;
  };

  void MarkDirty() { dirty_ = true; }
  // True when the table matches the points and the transform's world matrix.
  bool UpToDate() const;
  void EnsureBuilt() const;
  // True when the world matrix and every point are finite (what the shortcuts past Build ask).
  bool FiniteInputs() const;
  // What Build and Evaluate(1) would give at the far end (the up too, when asked), from the
  // points and the last span alone; false when only the table can say.
  bool FarEnd(SplineSample& out, bool withUp) const;
  void Build() const;
  // World positions of the points, consecutive copies counted once (`most` at most), and the
  // authored normal of each (the first copy's that has one).
  void CurvePoints(const glm::dmat4& m, const Quaternion& rot, size_t most, std::vector<glm::dvec3>& q,
                   std::vector<glm::dvec3>& n) const;
  static Span MakeSpan(const std::vector<glm::dvec3>& q, size_t j);
  static glm::dvec3 SpanPosition(const Span& span, double s);
  static glm::dvec3 SpanDerivative(const Span& span, double s);
  static glm::dvec3 SpanSecond(const Span& span, double s);
  glm::dvec3 FirstUp(const glm::dvec3& normal, const glm::dvec3& tangent) const;
  void BuildUps(const std::vector<glm::dvec3>& normals) const;
  // How fast the path turns at sample i (radians per unit of length).
  double CurvatureAt(size_t i) const;
  void BuildTree() const;
  void BuildDistanceBuckets() const;
  int32_t BuildNode(uint32_t first, uint32_t last) const;
  // The span holding curve parameter u, and u's place on it (s).
  const Span& SpanAt(double u, double& s) const;
  // Sample interval holding a distance / a curve parameter.
  size_t IntervalAtDistance(double d) const;
  // The same, for a d that likely lies in or close to interval `near` (any index will do).
  size_t IntervalAtDistance(double d, size_t near) const;
  size_t IntervalAtParameter(double u) const;
  // The distance at u, and the interval it was read in.
  double DistanceAtParameter(double u, size_t& interval) const;
  SplineSample SampleAtDistance(double d) const;
  // The sample at d (within the path's length), read in interval i, the one holding it.
  SplineSample SampleInInterval(double d, size_t i) const;
  SplineSample Fallback() const;
  bool ProjectCore(const Vector3& point, double from, double to, int subdivisions, double maxDistance,
                   SplineSample& out) const;
  // Where a search within some distance of a point starts (its best so far) and what it must
  // find nearer than to answer; both infinite for a search without a limit.
  struct Limit {
    double best, found;
  };
  Limit LimitFor(const glm::dvec3& p, double maxDistance) const;
  // ProjectCore's search on a built table of some length, `from` <= `to` both in 0..1.
  bool Search(const Vector3& point, double from, double to, int subdivisions, const Limit& limit,
              SplineSample& out) const;

  std::vector<SplinePoint> points_;
  double precision_ = 0.9;
  int subdivisions_ = 4;

  mutable bool dirty_ = true;
  mutable int builtPer_ = 1;  // samples per span of the current table
  mutable Matrix4 builtMatrix_{0.0f};
  // The transform's change count when its matrix last matched builtMatrix_.
  mutable uint32_t checkedChanges_ = 0;
  mutable LastQuery lastQuery_;
  // The intervals of the last search's range ends.
  mutable size_t lastRange_[2] = {0, 0};
  mutable std::vector<Span> spans_;
  mutable std::vector<glm::dvec3> pos_, tan_, up_;
  mutable std::vector<double> u_, dist_;
  mutable std::vector<Node> nodes_;
  // distBuckets_[k]: how many samples lie at or below k * bucketWidth_ along the path.
  mutable std::vector<uint32_t> distBuckets_;
  mutable double bucketWidth_ = 0.0;
  mutable std::vector<uint32_t> pointSample_;  // sample index of each curve point
  // The farthest the curve strays from its sample chords (a bound from its second derivative).
  mutable double chordDeviation_ = 0.0;
  mutable glm::dvec3 single_{0.0};
  mutable bool hasSingle_ = false;
};

}  // namespace engine

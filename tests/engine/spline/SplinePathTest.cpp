#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePath.h"
#include "tests/engine/spline/PathShapes.h"

using namespace engine;

namespace {

SplinePath& MakePath(Scene& scene, const std::vector<SplinePoint>& points, double precision = 0.9) {
  GameObject& o = scene.CreateObject("Path");
  SplinePath& path = o.AddComponent<SplinePath>(points);
  path.SetSamplingPrecision(precision);
  return path;
}

// Arc length from the start to each of `steps` + 1 evenly spaced percents, measured on
// the evaluated curve itself with fine chords.
std::vector<double> MeasuredArc(const SplinePath& path, int steps) {
  std::vector<double> arc{0.0};
  Vector3 prev = path.EvaluatePosition(0.0);
  for (int i = 1; i <= steps; ++i) {
    Vector3 p = path.EvaluatePosition(static_cast<double>(i) / steps);
    arc.push_back(arc.back() + Distance(prev, p));
    prev = p;
  }
  return arc;
}

double WorstArcError(const SplinePath& path) {
  const int steps = 20000;
  std::vector<double> arc = MeasuredArc(path, steps);
  double worst = 0.0;
  for (int i = 0; i <= steps; ++i) worst = std::max(worst, std::fabs(arc[i] - arc.back() * i / steps));
  return worst / arc.back();
}

struct Shape {
  std::string name;
  std::vector<SplinePoint> points;
};

std::vector<Shape> AllShapes() {
  return {{"straight", shapes::Straight(30)},          {"corner", shapes::Corner(8, 1)},
          {"slope", shapes::Slope(30, 6)},             {"climbing corner", shapes::Corner(8, -1, 5)},
          {"loop", shapes::Loop(6, 2)}};
}

}  // namespace

TEST(SplinePath, StraightPathEvaluatesLikeALine) {
  Scene scene;
  SplinePath& path = MakePath(scene, shapes::Straight(20));
  EXPECT_NEAR(path.length(), 20.0, 1e-5);
  SplineSample s = path.Evaluate(0.25);
  EXPECT_NEAR(s.position.z, 5.0f, 1e-4f);
  EXPECT_NEAR(s.forward.z, 1.0f, 1e-6f);
  EXPECT_NEAR(s.up.y, 1.0f, 1e-6f);
  EXPECT_NEAR(path.CalculateLength(0.75, 0.25), 10.0, 1e-5);
  EXPECT_DOUBLE_EQ(path.Evaluate(-3).percent, 0.0);
  EXPECT_DOUBLE_EQ(path.Evaluate(7).percent, 1.0);
}

TEST(SplinePath, PassesThroughEveryControlPoint) {
  Scene scene;
  for (const Shape& shape : AllShapes()) {
    SplinePath& path = MakePath(scene, shape.points);
    for (const SplinePoint& p : shape.points) {
      SplineSample s = path.Project(p.position);
      EXPECT_LT(Distance(s.position, p.position), 1e-4f) << shape.name;
    }
  }
}

// Percent tracks arc length within 5e-4 of the length at the default precision (10 samples per
// span) and within 3e-5 at 0.98 (50 per span), on every shape, loops included.
TEST(SplinePath, PercentIsProportionalToArcLength) {
  Scene scene;
  for (const Shape& shape : AllShapes()) {
    SplinePath& coarse = MakePath(scene, shape.points, 0.9);
    SplinePath& fine = MakePath(scene, shape.points, 0.98);
    EXPECT_LT(WorstArcError(coarse), 5e-4) << shape.name;
    EXPECT_LT(WorstArcError(fine), 3e-5) << shape.name;
    std::vector<double> arc = MeasuredArc(fine, 20000);
    EXPECT_NEAR(fine.length() / arc.back(), 1.0, 1e-5) << shape.name;
  }
}

TEST(SplinePath, ProjectionRoundTripsEvaluation) {
  Scene scene;
  for (const Shape& shape : AllShapes()) {
    SplinePath& path = MakePath(scene, shape.points);
    for (int i = 0; i <= 100; ++i) {
      double p = i / 100.0;
      SplineSample s = path.Evaluate(p);
      SplineSample back = path.Project(s.position);
      EXPECT_NEAR(back.percent, p, 1e-5) << shape.name << " at " << p;
      // A point off to the side and above projects back to the same percent.
      SplineSample off = path.Project(s.position + s.right() * 0.3f + s.up * 0.2f);
      EXPECT_NEAR(off.percent, p, 2e-4) << shape.name << " at " << p;
    }
  }
}

TEST(SplinePath, ProjectionKeepsToTheAskedRange) {
  Scene scene;
  // A hairpin: out along +z, back along -z two units to the side.
  SplinePath& path = MakePath(scene, {{Vector3(0, 0, 0)}, {Vector3(0, 0, 10)}, {Vector3(0, 0, 20)},
                                      {Vector3(1, 0, 22)}, {Vector3(2, 0, 20)}, {Vector3(2, 0, 10)},
                                      {Vector3(2, 0, 0)}});
  Vector3 nearReturn(1.9f, 0, 10);
  EXPECT_GT(path.Project(nearReturn).percent, 0.5);
  SplineSample outward = path.Project(nearReturn, 0.0, 0.4);
  EXPECT_LE(outward.percent, 0.4);
  EXPECT_NEAR(outward.position.x, 0.0f, 1e-3f);
  EXPECT_NEAR(outward.position.z, 10.0f, 1e-2f);
  // A range whose best point is its end clamps there.
  EXPECT_DOUBLE_EQ(path.Project(Vector3(0, 0, 19), 0.0, 0.1).percent, 0.1);
}

// A bounded projection answers exactly as Project whenever Project's point is within the bound,
// and refuses only points beyond it - also with one sample per span, where the curve bulges far
// from its chords, on a moved path, and within a range.
TEST(SplinePath, BoundedProjectionIsProjectOrRefusesOnlyFartherPoints) {
  Scene scene;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> box(-12.0f, 30.0f);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int answered = 0, refused = 0;
  for (double precision : {0.0, 0.9}) {
    for (const Shape& shape : AllShapes()) {
      SplinePath& path = MakePath(scene, shape.points, precision);
      path.transform().SetPositionAndRotation(Vector3(300, -40, 120), Euler(0, 30, 10));
      for (int i = 0; i < 200; ++i) {
        const Vector3 q = path.transform().TransformPoint(Vector3(box(rng), box(rng) * 0.5f, box(rng)));
        double from = 0.0, to = 1.0;
        if (i % 3 == 0) from = unit(rng) * 0.5, to = from + 0.3;
        const SplineSample full = path.Project(q, from, to);
        const double d = Distance(full.position, q);
        for (double limit : {0.0, d * 0.5, d - 1e-3, d, d + 1e-3, d * 2.0, -1.0}) {
          SplineSample within;
          if (path.ProjectWithin(q, limit, within, from, to)) {
            ++answered;
            EXPECT_EQ(within.position, full.position) << shape.name << " limit " << limit;
            EXPECT_EQ(within.forward, full.forward) << shape.name;
            EXPECT_EQ(within.up, full.up) << shape.name;
            EXPECT_EQ(within.percent, full.percent) << shape.name;
          } else {
            ++refused;
            EXPECT_GT(d, limit) << shape.name << " precision " << precision;
          }
        }
      }
    }
  }
  // Both outcomes were exercised.
  EXPECT_GT(answered, 0);
  EXPECT_GT(refused, 0);
}

// A projection lands on the path's own sample at the percent it answers, to the bit, and what a
// path keeps of its earlier searches never changes an answer: twin paths asked the same points
// (a rider's window moving along, whole-path questions, jumps to the far side) in opposite
// orders answer each alike, and still do once cut short, where what they kept lies past the end.
TEST(SplinePath, ProjectionIsTheSampleAtItsPercentWhateverWasAskedBefore) {
  auto same = [](const SplineSample& a, const SplineSample& b) {
    return a.position == b.position && a.forward == b.forward && a.up == b.up && a.percent == b.percent;
  };
  struct Ask {
    Vector3 point;
    double from, to;
  };
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> off(-1.5f, 1.5f);
  for (double precision : {0.0, 0.9, 0.98}) {
    for (const Shape& shape : AllShapes()) {
      Scene scene;
      SplinePath& forward = MakePath(scene, shape.points, precision);
      SplinePath& backward = MakePath(scene, shape.points, precision);
      std::vector<Ask> asks;
      for (int i = 0; i <= 120; ++i) {
        const double at = i / 120.0;
        const SplineSample s = forward.Evaluate(at);
        const Vector3 q = s.position + s.right() * off(rng) + s.up * off(rng);
        asks.push_back({q, at - 0.05, at + 0.05});
        if (i % 10 == 0) asks.push_back({q, 0.0, 1.0});
        if (i % 7 == 0) asks.push_back({q, 1.0 - at, std::min(1.0, 1.1 - at)});
      }
      std::vector<SplineSample> answers;
      for (const Ask& a : asks) {
        const SplineSample s = forward.Project(a.point, a.from, a.to);
        SplineSample evaluated = forward.Evaluate(s.percent);
        EXPECT_TRUE(same(s, evaluated)) << shape.name << " precision " << precision << " at " << s.percent;
        answers.push_back(s);
      }
      for (size_t k = asks.size(); k-- > 0;)
        EXPECT_TRUE(same(backward.Project(asks[k].point, asks[k].from, asks[k].to), answers[k]))
            << shape.name << " precision " << precision << " ask " << k;

      const std::vector<SplinePoint> shorter(shape.points.begin(), shape.points.begin() + 3);
      forward.SetPoints(shorter, Space::Local);
      backward.SetPoints(shorter, Space::Local);
      for (const Ask& a : {asks.back(), asks.front(), Ask{asks.back().point, 0.9, 1.0}})
        EXPECT_TRUE(same(forward.Project(a.point, a.from, a.to), backward.Project(a.point, a.from, a.to)))
            << shape.name << " cut short, precision " << precision;
    }
  }
}

// A path answers a projection asked again from its last answer: after any change of its shape
// or place it answers anew, to the bit as a twin path that was never asked before the change.
TEST(SplinePath, RepeatedProjectionFollowsEveryChangeOfThePath) {
  struct Change {
    const char* name;
    std::function<void(SplinePath&, const SplinePath& other)> apply;
  };
  const std::vector<Change> changes = {
      {"moved", [](SplinePath& p, const SplinePath&) { p.transform().SetPosition(Vector3(0.5f, 0, 0)); }},
      {"parent turned", [](SplinePath& p, const SplinePath&) { p.transform().parent()->SetRotation(Euler(0, 20, 0)); }},
      {"point moved", [](SplinePath& p, const SplinePath&) { p.SetPointPosition(2, Vector3(1, 0, 7), Space::Local); }},
      {"points set", [](SplinePath& p, const SplinePath&) { p.SetPoints(shapes::Corner(6, 1), Space::Local); }},
      {"merged", [](SplinePath& p, const SplinePath& other) { p.Merge({&other}); }},
      {"precision", [](SplinePath& p, const SplinePath&) { p.SetSamplingPrecision(0.5); }},
      {"normals set", [](SplinePath& p, const SplinePath&) {
         p.SetPointNormals(std::vector<Vector3>(p.GetPoints(Space::Local).size(), Normalized(Vector3(0.4f, 1, 0))));
       }},
      {"subdivisions", [](SplinePath& p, const SplinePath&) { p.SetSubdivisions(0); }},
  };
  auto same = [](const SplineSample& a, const SplineSample& b) {
    return a.position == b.position && a.forward == b.forward && a.up == b.up && a.percent == b.percent;
  };
  const Vector3 q(0.7f, 0.4f, 6.0f);
  for (const Change& change : changes) {
    Scene scene;
    auto make = [&] {
      GameObject& parent = scene.CreateObject("Parent");
      SplinePath& path = MakePath(scene, shapes::Corner(8, 1));
      path.transform().SetParent(&parent.transform());
      return &path;
    };
    SplinePath& asked = *make();
    SplinePath& twin = *make();
    const SplinePath& other = MakePath(scene, shapes::Straight(12));
    const SplineSample before = asked.Project(q);
    ASSERT_TRUE(same(before, asked.Project(q)));
    change.apply(asked, other);
    change.apply(twin, other);
    const SplineSample after = asked.Project(q);
    EXPECT_TRUE(same(after, twin.Project(q))) << change.name;
    EXPECT_FALSE(same(after, before)) << change.name << " should change the answer";
  }
}

// The start of a path (and its end, and its end direction) worked out without its sample table
// is Evaluate(0) (and Evaluate(1), and Evaluate(1).forward) to the bit: fresh paths and paths whose
// table went stale when moved, at every precision, with an authored first normal, authored normals
// at every point (as segment templates have them), a last normal along the path, a repeated first
// point, a last span barely longer than a repeat and two-point paths among them.
TEST(SplinePath, EndsWithoutTableAreEvaluateAtTheEnds) {
  auto bits = [](const SplineSample& s) {
    std::vector<unsigned char> out(sizeof(float) * 9 + sizeof(double));
    const float f[9] = {s.position.x, s.position.y, s.position.z, s.forward.x, s.forward.y,
                        s.forward.z, s.up.x, s.up.y, s.up.z};
    std::memcpy(out.data(), f, sizeof f);
    std::memcpy(out.data() + sizeof f, &s.percent, sizeof s.percent);
    return out;
  };
  auto direction = [](const Vector3& v) {
    return std::vector<uint32_t>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
  };
  std::vector<Shape> shapes = AllShapes();
  std::vector<SplinePoint> normalFirst = shapes::Slope(20, 4);
  normalFirst[0].normal = Vector3(0.3f, 1, 0);
  std::vector<SplinePoint> repeated = shapes::Corner(8, -1, 5);
  repeated.insert(repeated.begin() + 1, {repeated[0].position + Vector3(0, 0, 1e-4f), Vector3(0, 1, 0.2f)});
  shapes.push_back({"authored first normal", normalFirst});
  shapes.push_back({"repeated first point", repeated});
  std::vector<SplinePoint> shortEnd = shapes::Corner(8, 1, 5);
  shortEnd.push_back({shortEnd.back().position + Vector3(2e-3f, 1e-3f, 0)});
  shapes.push_back({"short last span", shortEnd});
  for (const Shape& shape : AllShapes()) {
    Shape authored{shape.name + ", authored normals", shape.points};
    for (size_t i = 0; i < authored.points.size(); ++i) authored.points[i].normal = Vector3(0.1f * i, 1, 0.3f);
    shapes.push_back(authored);
  }
  std::vector<SplinePoint> alongEnd = shapes::Slope(20, 4);
  for (SplinePoint& p : alongEnd) p.normal = Vector3(0, 1, 0);
  alongEnd.back().normal = alongEnd.back().position - alongEnd[alongEnd.size() - 2].position;
  shapes.push_back({"last normal along the path", alongEnd});
  shapes.push_back({"two points", {{Vector3(0, 0, 0)}, {Vector3(1, 2, 9)}}});
  shapes.push_back({"two points, authored", {{Vector3(0, 0, 0), Vector3(0, 1, 0)}, {Vector3(1, 2, 9), Vector3(1, 1, 0)}}});
  shapes.push_back({"one point", {{Vector3(1, 2, 3)}}});
  const std::vector<std::pair<Vector3, Quaternion>> poses = {
      {Vector3(0.0f), Quaternion(1, 0, 0, 0)},
      {Vector3(-250.5f, 12.25f, 1830.0f), Euler(0, -135, 0)},
      {Vector3(3, -7, 11), Euler(20, 75, -30)},
  };
  Scene scene;
  for (double precision : {0.0, 0.5, 0.9, 0.98}) {
    for (const Shape& shape : shapes) {
      for (size_t a = 0; a < poses.size(); ++a) {
        const auto& [to, turn] = poses[a];
        SplinePath& fresh = MakePath(scene, shape.points, precision);
        SplinePath& twin = MakePath(scene, shape.points, precision);
        // A stale pair: built at another pose first.
        SplinePath& stale = MakePath(scene, shape.points, precision);
        SplinePath& staleTwin = MakePath(scene, shape.points, precision);
        const auto& [from, fromTurn] = poses[(a + 1) % poses.size()];
        for (SplinePath* p : {&stale, &staleTwin}) {
          p->transform().SetPositionAndRotation(from, fromTurn);
          p->Rebuild();
        }
        for (SplinePath* p : {&fresh, &twin, &stale, &staleTwin}) p->transform().SetPositionAndRotation(to, turn);
        EXPECT_EQ(bits(fresh.EvaluateStart()), bits(twin.Evaluate(0.0))) << shape.name << " " << precision;
        EXPECT_EQ(bits(stale.EvaluateStart()), bits(staleTwin.Evaluate(0.0))) << shape.name << " " << precision;
        EXPECT_EQ(direction(fresh.EndDirection()), direction(twin.Evaluate(1.0).forward)) << shape.name << " " << precision;
        EXPECT_EQ(direction(stale.EndDirection()), direction(staleTwin.Evaluate(1.0).forward)) << shape.name << " " << precision;
        EXPECT_EQ(bits(fresh.EvaluateEnd()), bits(twin.Evaluate(1.0))) << shape.name << " " << precision;
        EXPECT_EQ(bits(stale.EvaluateEnd()), bits(staleTwin.Evaluate(1.0))) << shape.name << " " << precision;
        // Built and current, it reads the table.
        EXPECT_EQ(bits(twin.EvaluateStart()), bits(twin.Evaluate(0.0))) << shape.name;
      }
    }
  }
}

TEST(SplinePath, UpStaysContinuousAroundALoop) {
  Scene scene;
  SplinePath& path = MakePath(scene, shapes::Loop(6, 2));
  const int steps = 4000;
  SplineSample prev = path.Evaluate(0);
  double highest = -1e9;
  SplineSample top;
  for (int i = 1; i <= steps; ++i) {
    SplineSample s = path.Evaluate(static_cast<double>(i) / steps);
    EXPECT_LT(Angle(prev.up, s.up), 2.0f) << "at " << s.percent;
    EXPECT_NEAR(glm::dot(s.up, s.forward), 0.0f, 1e-4f);
    if (s.position.y > highest) highest = s.position.y, top = s;
    prev = s;
  }
  // Upside down at the top, heading back; upright again after the loop.
  EXPECT_LT(top.up.y, -0.99f);
  EXPECT_LT(top.forward.z, -0.99f);
  EXPECT_GT(path.Evaluate(1).up.y, 0.9999f);
}

TEST(SplinePath, ClimbingCornerLeavesNoRoll) {
  Scene scene;
  SplinePath& path = MakePath(scene, shapes::Corner(8, 1, 5));
  for (int i = 0; i <= 200; ++i) {
    SplineSample s = path.Evaluate(i / 200.0);
    // The sideways axis stays level: no roll anywhere, only pitch.
    EXPECT_NEAR(s.right().y, 0.0f, 0.05f) << "at " << s.percent;
  }
  EXPECT_GT(path.Evaluate(1).up.y, 0.9999f);
}

TEST(SplinePath, AuthoredNormalsAreHonoured) {
  Scene scene;
  std::vector<SplinePoint> points = shapes::Straight(20, 3);
  Vector3 banked = Normalized(Vector3(1, 1, 0));
  points[1].normal = banked;
  SplinePath& path = MakePath(scene, points);
  EXPECT_GT(glm::dot(path.Evaluate(0.5).up, banked), 0.9999f);
  EXPECT_GT(path.Evaluate(0.25).up.x, 0.1f);  // eased in, not snapped
  EXPECT_GT(path.Evaluate(1).up.y, 0.9999f);
}

// Normals set on a built path give, to the bit, the path rebuilt from the points with those
// normals: on every shape, with the table built, never built, or stale from a move.
TEST(SplinePath, SetNormalsAreThoseOfARebuiltPath) {
  auto bits = [](const SplineSample& s) {
    return std::make_tuple(std::bit_cast<std::array<float, 3>>(s.position), std::bit_cast<std::array<float, 3>>(s.forward),
                           std::bit_cast<std::array<float, 3>>(s.up), std::bit_cast<uint64_t>(s.percent));
  };
  enum class Before { Built, NeverBuilt, Moved };
  for (const Shape& shape : AllShapes())
    for (Before before : {Before::Built, Before::NeverBuilt, Before::Moved}) {
      Scene scene;
      SplinePath& set = MakePath(scene, shape.points, 0.98);
      if (before != Before::NeverBuilt) set.Evaluate(0.5);
      if (before == Before::Moved) set.transform().SetPositionAndRotation(Vector3(1, 2, 3), Euler(10, 30, 0));
      std::vector<SplinePoint> points = shape.points;
      std::vector<Vector3> normals;
      for (size_t i = 0; i < points.size(); ++i) {
        points[i].normal = Normalized(Vector3(0.1f * static_cast<float>(i % 3), 1, 0.05f));
        normals.push_back(points[i].normal);
      }
      set.SetPointNormals(normals);
      SplinePath& rebuilt = MakePath(scene, points, 0.98);
      rebuilt.transform().SetPositionAndRotation(set.transform().position(), set.transform().rotation());
      rebuilt.Rebuild();
      for (int i = 0; i <= 40; ++i)
        EXPECT_EQ(bits(set.Evaluate(i / 40.0)), bits(rebuilt.Evaluate(i / 40.0))) << shape.name << " at " << i;
      const Vector3 q = shape.points[1].position + Vector3(0.3f, 0.2f, 0.1f);
      EXPECT_EQ(bits(set.Project(q)), bits(rebuilt.Project(q))) << shape.name;
    }
}

TEST(SplinePath, PointsAreLocalToTheTransform) {
  Scene scene;
  SplinePath& path = MakePath(scene, shapes::Straight(10));
  double before = path.length();
  path.transform().SetPositionAndRotation(Vector3(5, 1, 2), Euler(0, 90, 0));
  SplineSample start = path.Evaluate(0), end = path.Evaluate(1);
  EXPECT_LT(Distance(start.position, Vector3(5, 1, 2)), 1e-5f);
  EXPECT_LT(Distance(end.position, Vector3(15, 1, 2)), 1e-4f);
  EXPECT_NEAR(end.forward.x, 1.0f, 1e-5f);
  EXPECT_NEAR(path.length(), before, 1e-5);

  std::vector<SplinePoint> world = path.GetPoints(Space::World);
  EXPECT_LT(Distance(world[2].position, Vector3(15, 1, 2)), 1e-4f);
  world[2].position = Vector3(25, 1, 2);  // written back in world space
  path.SetPoints(world, Space::World);
  EXPECT_NEAR(path.GetPoint(2, Space::Local).position.z, 20.0f, 1e-4f);
  EXPECT_NEAR(path.length(), 20.0, 1e-4);
}

TEST(SplinePath, TravelMovesByDistanceAndStopsAtTheEnds) {
  Scene scene;
  SplinePath& path = MakePath(scene, shapes::Corner(8, 1));
  double total = path.length();
  double moved = 0;
  double p = path.Travel(0.2, 3.0, TravelDirection::Forward, &moved);
  EXPECT_NEAR(path.CalculateLength(0.2, p), 3.0, 1e-9);
  EXPECT_NEAR(path.Travel(p, 3.0, TravelDirection::Backward), 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(path.Travel(0.9, total, TravelDirection::Forward, &moved), 1.0);
  EXPECT_NEAR(moved, 0.1 * total, 1e-9);
  EXPECT_DOUBLE_EQ(path.Travel(0.1, total, TravelDirection::Backward), 0.0);
}

TEST(SplinePath, MergeJoinsPathsAtRepeatedJunctions) {
  Scene scene;
  SplinePath& a = MakePath(scene, shapes::Straight(10));
  SplinePath& b = MakePath(scene, shapes::Corner(8, 1));
  b.transform().SetPosition(a.Evaluate(1).position);  // b starts where a ends: the junction repeats
  GameObject& o = scene.CreateObject("Level");
  SplinePath& joined = o.AddComponent<SplinePath>();
  joined.Merge({&a, &b});
  EXPECT_EQ(joined.pointCount(), a.pointCount() + b.pointCount());
  EXPECT_NEAR(joined.length(), a.length() + b.length(), 0.05);
  SplineSample prev = joined.Evaluate(0);
  for (int i = 1; i <= 1000; ++i) {
    SplineSample s = joined.Evaluate(i / 1000.0);
    ASSERT_FALSE(std::isnan(s.forward.x));
    EXPECT_LT(Angle(prev.forward, s.forward), 3.0f) << "at " << s.percent;
    prev = s;
  }
}

// Far from the origin the two copies of a junction differ by float roundings; they still count
// as one point, so no sliver span twists the frame there.
TEST(SplinePath, JunctionCopiesAFewRoundingsApartKeepTheFrameUpright) {
  Scene scene;
  const Vector3 far{-164.0f, -17.0f, 46.0f};
  std::vector<SplinePoint> points = {{far + Vector3(0, 0, 12)}, {far + Vector3(0, 0, 6)}, {far},
                                     {far + Vector3(4e-5f, -3e-5f, 5e-5f)}, {far + Vector3(0, 0, -20)},
                                     {far + Vector3(0, 0, -44)}};
  SplinePath& path = MakePath(scene, points);
  for (int i = 0; i <= 400; ++i) {
    SplineSample s = path.Evaluate(i / 400.0);
    EXPECT_GT(s.up.y, 0.999f) << "at " << s.percent;
  }
}

TEST(SplinePath, DegeneratePathsAnswerWithoutNaN) {
  Scene scene;
  struct Case {
    const char* name;
    std::vector<SplinePoint> points;
    Vector3 expected;
  };
  std::vector<Case> cases = {
      {"no points", {}, Vector3(3, 0, 0)},
      {"one point", {{Vector3(1, 2, 3)}}, Vector3(4, 2, 3)},
      {"repeated point", {{Vector3(1, 2, 3)}, {Vector3(1, 2, 3)}, {Vector3(1, 2, 3)}}, Vector3(4, 2, 3)},
  };
  for (const Case& c : cases) {
    SplinePath& path = MakePath(scene, c.points);
    path.transform().SetPosition(Vector3(3, 0, 0));
    EXPECT_EQ(path.length(), 0.0) << c.name;
    for (SplineSample s : {path.Evaluate(0.5), path.Project(Vector3(9, 9, 9))}) {
      EXPECT_LT(Distance(s.position, c.expected), 1e-5f) << c.name;
      EXPECT_FALSE(std::isnan(s.up.x) || std::isnan(s.forward.x)) << c.name;
    }
    EXPECT_DOUBLE_EQ(path.Travel(0.5, 10), 0.5) << c.name;
  }
}

TEST(SplinePath, PrecisionOutsideRangeIsClampedWithAWarning) {
  Scene scene;
  SplinePath& path = MakePath(scene, shapes::Straight(10));
  LogCapture log;
  path.SetSamplingPrecision(1.5);
  EXPECT_EQ(path.samplingPrecision(), 1.0);
  EXPECT_EQ(path.samplesPerSpan(), 1000);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SplinePath] - sampling precision 1.5 is outside 0..1; using 1"));
  path.SetSamplingPrecision(0.98);
  EXPECT_EQ(path.samplesPerSpan(), 50);
  EXPECT_EQ(path.sampleCount(), 2u * 50 + 1);
}

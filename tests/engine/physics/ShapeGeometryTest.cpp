#include <gtest/gtest.h>

#include <random>

#include "engine/physics/ShapeGeometry.h"

using namespace engine;

// The closed-form sphere-box answer must be the one the full distance gives, for spheres
// deep inside, on every side, near faces, edges and corners, and far away; either order.
TEST(ShapeGeometry, SphereBoxOverlapAgreesWithTheDistance) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f), size(0.05f, 3.0f), angle(-180.0f, 180.0f);
  int touching = 0, apart = 0;
  for (int n = 0; n < 4000; ++n) {
    const Vector3 centre(unit(rng) * 2000.0f, unit(rng) * 20.0f, unit(rng) * 2000.0f);
    const Vector3 half(size(rng), size(rng), size(rng));
    const WorldShape box = WorldShape::Box(centre, Euler({angle(rng), angle(rng), angle(rng)}), half);
    const float radius = n % 5 == 0 ? 0.0f : size(rng) * 0.5f;
    // A point of the box (or near it), pushed out along a random direction by about the radius.
    Vector3 local(unit(rng) * half.x, unit(rng) * half.y, unit(rng) * half.z);
    for (int i = 0; i < 3; ++i)
      if (n % 3 == 0) local[i] = (local[i] < 0.0f ? -half[i] : half[i]);  // faces, edges, corners
    const Vector3 onBox = centre + box.axis[0] * local.x + box.axis[1] * local.y + box.axis[2] * local.z;
    const Vector3 away = Normalized(Vector3(unit(rng), unit(rng), unit(rng)));
    const float push = radius * (1.0f + unit(rng) * 0.5f) + (n % 7 == 0 ? 2.0f : 0.0f);
    const WorldShape sphere = WorldShape::Sphere(onBox + away * push, radius);

    // Each order against its own distance: right at touching the two orders may round apart.
    const bool exact = geometry::Distance(sphere, box) <= 0.0f;
    ASSERT_EQ(geometry::Overlap(sphere, box), exact) << "case " << n;
    ASSERT_EQ(geometry::Overlap(box, sphere), geometry::Distance(box, sphere) <= 0.0f) << "case " << n << ", box first";
    (exact ? touching : apart) += 1;
  }
  // Both answers were exercised plenty.
  EXPECT_GT(touching, 500);
  EXPECT_GT(apart, 500);
}

// The same for two boxes: turned any way, or square to each other as the level's volumes and
// the hero's collector are, overlapping deeply, just touching at faces, edges and corners, or
// far apart.
TEST(ShapeGeometry, BoxBoxOverlapAgreesWithTheDistance) {
  std::mt19937 rng(23);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f), size(0.05f, 3.0f), angle(-180.0f, 180.0f);
  int touching = 0, apart = 0;
  for (int n = 0; n < 4000; ++n) {
    const Vector3 centre(unit(rng) * 2000.0f, unit(rng) * 20.0f, unit(rng) * 2000.0f);
    const bool square = n % 2 == 0;
    const Quaternion turnA = square ? Euler({0.0f, 90.0f * (n % 4), 0.0f}) : Euler({angle(rng), angle(rng), angle(rng)});
    const Quaternion turnB = square ? Euler({0.0f, unit(rng) * 3.0f, 0.0f}) : Euler({angle(rng), angle(rng), angle(rng)});
    const WorldShape a = WorldShape::Box(centre, turnA, Vector3(size(rng), size(rng), size(rng)));
    const Vector3 halfB(size(rng), size(rng), size(rng));
    // B's centre near a point of A's surface, offset by about B's size.
    Vector3 local(unit(rng) * a.half.x, unit(rng) * a.half.y, unit(rng) * a.half.z);
    for (int i = 0; i < 3; ++i)
      if (n % 3 != 0) local[i] = (local[i] < 0.0f ? -a.half[i] : a.half[i]);
    const Vector3 onA = centre + a.axis[0] * local.x + a.axis[1] * local.y + a.axis[2] * local.z;
    const Vector3 away = Normalized(Vector3(unit(rng), unit(rng), unit(rng)));
    const float push = glm::length(halfB) * (0.5f + unit(rng) * 0.5f) + (n % 7 == 0 ? 3.0f : 0.0f);
    const WorldShape b = WorldShape::Box(onA + away * push, turnB, halfB);

    const bool exact = geometry::Distance(a, b) <= 0.0f;
    ASSERT_EQ(geometry::Overlap(a, b), exact) << "case " << n;
    ASSERT_EQ(geometry::Overlap(b, a), geometry::Distance(b, a) <= 0.0f) << "case " << n << ", other first";
    (exact ? touching : apart) += 1;
  }
  EXPECT_GT(touching, 500);
  EXPECT_GT(apart, 500);
}

// Two spheres: the short answer is the iterative one to the last bit, touching exactly
// included (radii and offsets that add up with no rounding, and ones that round).
TEST(ShapeGeometry, SphereSphereOverlapAgreesWithTheDistance) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f), size(0.0f, 2.0f);
  for (int n = 0; n < 4000; ++n) {
    const Vector3 centre(unit(rng) * 2000.0f, unit(rng) * 20.0f, unit(rng) * 2000.0f);
    const float ra = n % 4 == 0 ? 0.5f : size(rng), rb = n % 4 == 0 ? 0.25f : size(rng);
    const Vector3 dir = n % 4 == 0 ? Vector3(0.0f, 0.0f, 1.0f) : Normalized(Vector3(unit(rng), unit(rng), unit(rng)));
    const float along = n % 9 == 0 ? 0.0f : (ra + rb) * (1.0f + unit(rng) * (n % 2 ? 1e-6f : 0.3f));
    const WorldShape a = WorldShape::Sphere(centre, ra), b = WorldShape::Sphere(centre + dir * along, rb);
    ASSERT_EQ(geometry::Overlap(a, b), geometry::Distance(a, b) <= 0.0f) << "case " << n;
  }
}

/*
 * Pins down the conventions of the math helpers: axis directions, rotation order, angle signs and
 * ranges, clamping, rounding and colour parsing. Rotations are mostly checked by turning a known
 * axis and comparing the result, which avoids comparing quaternions whose signs may differ for the
 * same rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(Math, HelloWorld) {
  // y is up, z forward, x right; a positive yaw turns forward toward the right.
  ExpectNear(Euler(0, 90, 0) * Vec3::forward, Vec3::right);
  ExpectNear(Euler(90, 0, 0) * Vec3::forward, Vec3::down);  // positive pitch looks down
  ExpectNear(Euler(0, 0, 90) * Vec3::right, Vec3::up);      // positive roll lifts the right side
}

TEST(Math, EulerAppliesZThenXThenY) {
  // Roll first turns right into up; pitch then turns up into forward; yaw then turns forward into right.
  ExpectNear(Euler(90, 0, 90) * Vec3::right, Vec3::forward);
  ExpectNear(Euler(90, 90, 90) * Vec3::right, Vec3::right);
  ExpectNear(Euler(0, 90, 90) * Vec3::right, Vec3::up);
}

TEST(Math, EulerAnglesRoundTripInto0To360) {
  // Angles come back within one turn: -10 becomes 350 and 450 becomes 90.
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{30, 45, 60}, {30, 45, 60}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 450, 0}, {0, 90, 0}},
      {{10, 200, 350}, {10, 200, 350}},
  };
  for (const Case& c : cases) ExpectNear(EulerAngles(Euler(c.in)), c.out, 1e-3f);
  Vector3 straightDown = EulerAngles(Euler(90, 30, 0));
  EXPECT_NEAR(straightDown.x, 90.0f, 1e-2f);
  // At a pitch of 90, yaw and roll turn about the same line, so many pairs describe one rotation.
  // Only the pitch and the facing are therefore compared.
  ExpectNear(Euler(straightDown) * Vec3::forward, Vec3::down, 1e-3f);
}

TEST(Math, LookRotationFacesTheDirectionAndKeepsUpAsCloseAsItCan) {
  Quaternion q = LookRotation(Vector3(1, 0, 1));
  ExpectNear(q * Vec3::forward, Normalized(Vector3(1, 0, 1)));
  ExpectNear(q * Vec3::up, Vec3::up);
  Quaternion down = LookRotation(Vector3(0, -1, 1));
  // Facing forward and down, up cannot stay exactly vertical, but it must still lean upward and
  // right must stay level.
  EXPECT_GT((down * Vec3::up).y, 0.0f);
  ExpectNear(down * Vec3::right, Vec3::right);
  // Degenerate input: no direction gives identity; a direction along up still faces it.
  ExpectNear(LookRotation(Vector3(0.0f)) * Vec3::forward, Vec3::forward);
  ExpectNear(LookRotation(Vec3::up) * Vec3::forward, Vec3::up);
}

TEST(Math, SignedAngleIsPositiveClockwiseSeenFromTheAxis) {
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90.0f, 1e-4f);
  // Turning the axis over flips the sign.
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::right, Vec3::down), -90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::forward, Vec3::up), 0.0f, 1e-4f);
  EXPECT_NEAR(Angle(Vec3::forward, Vec3::back), 180.0f, 1e-3f);
  // A zero vector has no direction, and the answer is exactly 0 rather than NaN.
  EXPECT_EQ(Angle(Vec3::zero, Vec3::up), 0.0f);
}

TEST(Math, LerpAndInverseLerpClamp) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::Lerp(0, 10, -1.0f), 0.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
  // (32.5 - 15) / (50 - 15) = 0.5.
  EXPECT_EQ(Mathf::InverseLerp(15, 50, 32.5f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(15, 50, 60), 1.0f);
  EXPECT_EQ(Mathf::InverseLerp(15, 50, 0), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(50, 15, 15), 1.0f);  // a reversed range still works
  EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);     // an empty range gives 0, not a division by zero
  EXPECT_EQ(Mathf::InverseLerp(3, 3, 7), 0.0f);
  ExpectNear(Lerp(Vec3::zero, Vector3(2, 4, 6), 2.0f), Vector3(2, 4, 6));
}

TEST(Math, RoundToIntRoundsHalfToEven) {
  struct Case {
    float in;
    // Ties go to the even neighbour, so 16.5 gives 16 but 19.5 gives 20. Rounding halves away from
    // zero would give 17 for the first.
    int out;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {16.5f, 16}, {19.5f, 20}, {-0.5f, 0},
               {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
  for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Math, AngleHelpersWrapTheShortWay) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
  // Half of the short 20 degree turn is added to 350, and the result is not wrapped back to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359.0f);
  // Climbs to 2, then comes back by 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
}

TEST(Math, SlerpTakesTheShortWayAndClamps) {
  Quaternion a = Euler(0, 10, 0), b = Euler(0, 350, 0);
  // The headings 10 and 350 are 20 degrees apart through 0, so halfway is 0, not 180.
  EXPECT_NEAR(EulerAngles(Slerp(a, b, 0.5f)).y, 0.0f, 1e-3f);
  EXPECT_NEAR(Angle(Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
}

TEST(Math, ParsesHtmlColours) {
  Color c;
  ASSERT_TRUE(ParseHtmlColor("#FF800080", c));
  EXPECT_NEAR(c.x, 1.0f, 1e-6f);
  EXPECT_NEAR(c.y, 128 / 255.0f, 1e-6f);
  // The last two digits are alpha: hex 80 is 128.
  EXPECT_NEAR(c.w, 128 / 255.0f, 1e-6f);
  // Rejects a missing #, too few digits, non-hex letters and empty text. The last three have the
  // right length but hold a space or a sign, which common number parsers accept.
  for (const char* bad : {"FF8000", "#FF80", "#GG8000", "", "#FF 000", "#+F8000", "#-18000"}) EXPECT_FALSE(ParseHtmlColor(bad, c)) << bad;
}

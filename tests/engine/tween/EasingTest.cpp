/*
 * Samples the easing curves as plain functions of time, then turns their names into values and
 * back. One shared list of curves feeds the tests of general rules: fixed ends, no jumps, range
 * and name round trip. Separate tables hold exact midpoints and the spellings that parsing accepts
 * or refuses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

using namespace engine;

namespace {

// Kept by hand: a curve missing from this list is skipped without notice by the tests that loop
// over it.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,  Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

TEST(Easing, EveryCurveRunsFromZeroToOneAndIsContinuous) {
  for (Ease e : kAll) {
    SCOPED_TRACE(std::string(Easing::Name(e)));
    // The ends are compared exactly, not within a tolerance, so a tween that finishes lands on its
    // end value without a remainder.
    EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);  // time outside 0..1 is clamped
    EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f);
    // No jump anywhere, in particular where the in-out curves switch halves and near the ends.
    float previous = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
      float v = Easing::Evaluate(e, static_cast<float>(i) / 1000.0f);
      // Steps are a thousandth of the time range, so 0.05 allows a slope of up to 50, steep enough
      // for the elastic curves but not for a break.
      EXPECT_NEAR(v, previous, 0.05f) << "at t=" << i / 1000.0f;
      previous = v;
    }
  }
}

// The In and Out values mirror each other as Out(t) = 1 - In(1 - t): InQuad(0.5) is 0.25, so
// OutQuad(0.5) is 0.75. InOutQuad at 0.25 is still in its first half, 2 * 0.25 * 0.25 = 0.125.
TEST(Easing, KnownValuesAtTheMiddle) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.5f, 0.5f},        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InCirc, 0.5f, 0.13397461f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Easing::Name(c.ease) << " at " << c.t;
}

TEST(Easing, OvershootingCurvesLeaveTheRangeTheOthersKeepIt) {
  for (Ease e : kAll) {
    bool overshoots = false;
    for (int i = 0; i <= 200; ++i) {
      float v = Easing::Evaluate(e, static_cast<float>(i) / 200.0f);
      overshoots |= v < -1e-6f || v > 1.0f + 1e-6f;
    }
    std::string name(Easing::Name(e));
    // Only names holding "Back" or "Elastic" may leave 0..1, so a new overshooting curve with
    // another name fails until it is added here.
    bool expected = name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
    EXPECT_EQ(overshoots, expected) << name;
  }
}

TEST(Easing, DefaultIsOutQuad) { EXPECT_EQ(Easing::Default, Ease::OutQuad); }

TEST(Easing, ParsesTheNamesContentUses) {
  struct Case {
    const char* text;
    bool ok;
    Ease ease;
  } cases[] = {
      {"OutQuad", true, Ease::OutQuad},          {"InExpo", true, Ease::InExpo},
      {"ease-in-out-back", true, Ease::InOutBack}, {"out-expo", true, Ease::OutExpo},
      {"easeOutBounce", true, Ease::OutBounce},  {"linear", true, Ease::Linear},
      {"OutQuadratic", false, Ease::Linear},     {"", false, Ease::Linear},
      {"ease", false, Ease::Linear},
  };
  for (const Case& c : cases) {
    Ease out = Ease::Linear;
    EXPECT_EQ(Easing::Parse(c.text, out), c.ok) << c.text;
    // For refused text only the return value is checked; the ease column of those rows is a
    // filler.
    if (c.ok) {
      EXPECT_EQ(out, c.ease) << c.text;
    }
  }
  for (Ease e : kAll) {
    Ease back = Ease::Linear;
    ASSERT_TRUE(Easing::Parse(Easing::Name(e), back));
    EXPECT_EQ(back, e);
  }
}

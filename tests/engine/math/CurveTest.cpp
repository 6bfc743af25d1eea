/*
 * Checks evaluation of animation curves and gradients, and that curve parsing turns down malformed
 * JSON with an error message.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

using namespace engine;

TEST(AnimationCurve, LinearPairsInterpolateStraightAndClampOutside) {
  AnimationCurve c;
  std::string error;
  ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse("[[0,0],[1,2],[2,2]]"), c, error)) << error;
  EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 0.0f);
  // Pairs are time then value: from (0,0) to (1,2) the slope is 2, so 0.25 gives 0.5.
  EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 2.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(9.0f), 2.0f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEnds) {
  AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
  // Below the straight line near the start and above it near the end, which a linear curve would
  // fail.
  EXPECT_LT(c.Evaluate(0.1f), 0.1f);
  EXPECT_GT(c.Evaluate(0.9f), 0.9f);
}

TEST(AnimationCurve, RejectsMalformedKeys) {
  AnimationCurve c;
  std::string error;
  for (const char* bad : {"{}", "[[0]]", "[{\"t\":0}]", "[{\"t\":0,\"v\":1,\"in\":\"x\"}]"}) {
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(bad), c, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Gradient, BlendsColoursAndAlphasSeparately) {
  Gradient g({{{1, 0, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  // Fixed mode does not blend: between the keys at 0 and 1 it takes the later one, blue.
  g.mode = Gradient::Mode::Fixed;
  EXPECT_FLOAT_EQ(g.Evaluate(0.5f).b, 1.0f);
}

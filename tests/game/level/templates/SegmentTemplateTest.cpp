/*
 * Feeds small JSON templates through the parser, the layout and the passability checker, and
 * checks what each stage accepts or reports. Content that breaks the format, or pieces placed off
 * the path, must end in a ContentError. A valid layout that cannot be ridden must instead come
 * back as a PassLine with found false and a problem text. Text checks look for fragments of
 * messages, so rewording an error can fail a test here.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentError.h"
#include "game/level/templates/PassabilityChecker.h"
#include "game/level/templates/SegmentLayout.h"

using engine::ContentError;

namespace {

nlohmann::json Straight(float length, nlohmann::json pieces) {
  // The path runs straight along z from the origin, so a piece's from, to and at can be read
  // directly as z, from 0 to length.
  return {{"name", "test"}, {"path", {{0, 0, 0}, {0, 0, length}}}, {"pieces", std::move(pieces)}};
}

// Malformed pieces throw out of this helper before the checker runs, so callers pass pieces that
// are valid and at most impassable.
PassLine CheckPieces(float length, const nlohmann::json& pieces) {
  SegmentTemplate t = SegmentTemplate::FromJson(Straight(length, pieces), "test.json");
  SegmentLayout layout(t);
  return PassabilityChecker().Check(layout);
}

}  // namespace

TEST(SegmentTemplate, BadContentNamesFilePieceAndField) {
  struct Case {
    nlohmann::json json;
    std::string mentions;
  };
  // Covers the whole 20 long path, so in the cases that use it the fault lies in the second piece,
  // index 1.
  const nlohmann::json ground = {{"kind", "ground"}, {"from", 0}, {"to", 20}};
  // Each case carries one fault. The misspelled "widht" sits beside a correct width, so the
  // unknown key itself has to be reported, not a missing field.
  const std::vector<Case> cases = {
      {Straight(20, {{{"kind", "lava"}, {"from", 0}, {"to", 5}}}), "pieces[0].kind"},
      {Straight(20, {ground, {{"kind", "rails"}, {"from", 2}, {"to", 8}}}), "pieces[1].spacing"},
      {Straight(20, {ground, {{"kind", "hole"}, {"from", 2}, {"to", 8}, {"width", 2}, {"widht", 2}}}),
       "pieces[1].widht"},
      {Straight(20, {ground, {{"kind", "hazard"}, {"at", 5}, {"width", -1}}}), "pieces[1].width"},
      {Straight(20, {{{"kind", "ground"}, {"from", 0}, {"to", 20}, {"x", {2, -2}}}}), "pieces[0].x"},
      {{{"name", "test"}, {"path", {{0, 0, 0}}}, {"pieces", nlohmann::json::array()}}, "path"},
      {{{"name", "test"}, {"pickup", {{"kind", "coin"}, {"material", "World/Gem"}}}}, "pickup.kind"},
      {Straight(20, {ground, {{"kind", "sensor"}, {"at", 5}, {"sense", "smell"}, {"does", {{{"pay", 1}}}}}}),
       "pieces[1].sense"},
      {Straight(20, {ground, {{"kind", "sensor"}, {"at", 5}, {"sense", "ray"}, {"does", {nlohmann::json::object()}}}}),
       "pieces[1].does[0]"},
      {Straight(20, {ground, {{"kind", "sensor"}, {"at", 5}, {"sense", "ray"}, {"on", "during"}, {"does", {{{"pay", 1}}}}}}),
       "pieces[1].on"},
      {Straight(20, {ground, {{"kind", "sensor"}, {"at", 25}, {"sense", "sphere"}, {"does", {{{"pay", 1}}}}}}),
       "pieces[1] (sensor).at"},
      {Straight(20, {ground, {{"kind", "hazard"}, {"at", 5}, {"width", 1}, {"passed", {{{"pay", -4}}}}}}),
       "pieces[1].passed[0].pay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json.dump());
    try {
      SegmentTemplate t = SegmentTemplate::FromJson(c.json, "test.json");
      SegmentLayout layout(t);
      // Reached only if neither stage threw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

TEST(SegmentLayout, PiecesOutsideThePathAreRejected) {
  SegmentTemplate t = SegmentTemplate::FromJson(
      Straight(20, {{{"kind", "ground"}, {"from", 0}, {"to", 20}}, {{"kind", "hazard"}, {"at", 26}, {"width", 1}}}),
      "test.json");
  // Parsing stays outside the try: a hazard at 26 on a 20 long path is well formed, and only the
  // layout compares it with the path's length.
  try {
    SegmentLayout layout(t);
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("pieces[1] (hazard).at"), std::string::npos) << e.what();
  }
}

TEST(SegmentLayout, HolesCutTheMiddleOfTheGround) {
  SegmentTemplate t = SegmentTemplate::FromJson(
      Straight(30, {{{"kind", "ground"}, {"from", 0}, {"to", 30}}, {{"kind", "hole"}, {"from", 10}, {"to", 20}, {"width", 2}}}),
      "test.json");
  SegmentLayout layout(t);
  int acrossHole = 0;
  for (const Lane& lane : layout.lanes()) {
    // Only lanes lying wholly within the hole's stretch count. The hole is 2 wide around the
    // middle, so each must end at x -1 or before, or start at 1 or after.
    if (lane.from >= 10 && lane.to <= 20) {
      ++acrossHole;
      EXPECT_TRUE(lane.xFrom.y <= -1.0f || lane.xFrom.x >= 1.0f) << lane.xFrom.x << " " << lane.xFrom.y;
    }
  }
  // One strip is left on each side. Without this count, a layout with no lanes there would pass
  // the loop unchecked.
  EXPECT_EQ(acrossHole, 2);
}

TEST(PassabilityChecker, FindsTheSpreadEachChallengeAsksFor) {
  nlohmann::json ground = {{"kind", "ground"}, {"from", 0}, {"to", 40}};
  // Wide low hazard in the middle: only spread skates pass it.
  PassLine spread = CheckPieces(40, {ground, {{"kind", "hazard"}, {"at", 20}, {"width", 2.0}}});
  ASSERT_TRUE(spread.found) << spread.problem;
  // Turns the split into a skate's distance from the middle: 0 gives 0.5, 0.5 gives 1.25 and 1
  // gives 2.0.
  auto spreadAt = [](const PassLine& l, float s) { return 0.5f + 1.5f * l.SplitAt(s); };
  EXPECT_GE(spreadAt(spread, 20), 1.25f);  // clears the hazard's half width plus a skate
  // Side walls: only closed skates pass between them.
  PassLine closed = CheckPieces(40, {ground, {{"kind", "sideHazards"}, {"from", 15}, {"to", 25}, {"width", 2.2}}});
  ASSERT_TRUE(closed.found) << closed.problem;
  EXPECT_LE(spreadAt(closed, 20), 0.85f);
  // Rails whose spacing opens: the line follows the rails.
  PassLine rails = CheckPieces(40, {{{"kind", "ground"}, {"from", 0}, {"to", 8}},
                                    {{"kind", "rails"}, {"from", 8}, {"to", 32}, {"spacing", {1.4, 3.6}}},
                                    {{"kind", "ground"}, {"from", 32}, {"to", 40}}});
  ASSERT_TRUE(rails.found) << rails.problem;
  // On the rails' middle (half the spacing there), as far from both edges as it can be.
  EXPECT_NEAR(spreadAt(rails, 10), 0.79f, 0.06f);
  // Spacing grows from 1.4 to 3.6 over 24 units. At 30 it is 1.4 + 2.2 * 22 / 24 = 3.42, half of
  // which is 1.71; at 10 the same sum gives 0.79.
  EXPECT_NEAR(spreadAt(rails, 30), 1.71f, 0.06f);
}

TEST(PassabilityChecker, ReportsWhatNoSkaterCanPass) {
  struct Case {
    const char* what;
    float length;
    nlohmann::json pieces;
    const char* mentions;
  };
  nlohmann::json ground = {{"kind", "ground"}, {"from", 0}, {"to", 40}};
  // The widths go just past a skate's 2.0 reach: rails 4.8 apart need 2.4 each side, and a 4.4
  // hole needs 2.2. The spread and closed pair can each be passed alone, but leaves about one unit
  // to close in.
  const std::vector<Case> cases = {
      {"rails wider than full spread", 40,
       {{{"kind", "ground"}, {"from", 0}, {"to", 8}}, {{"kind", "rails"}, {"from", 8}, {"to", 32}, {"spacing", {4.8, 4.8}}},
        {{"kind", "ground"}, {"from", 32}, {"to", 40}}},
       "no spread gets past"},
      {"a hole wider than full spread", 40, {ground, {{"kind", "hole"}, {"from", 10}, {"to", 20}, {"width", 4.4}}},
       "no ground"},
      {"a tall hazard in the body's way", 40, {ground, {{"kind", "hazard"}, {"at", 20}, {"width", 1}, {"height", 2}}},
       "body"},
      {"spread and closed demands too close together", 40,
       {ground, {{"kind", "hazard"}, {"at", 20}, {"width", 2.4}},
        {{"kind", "sideHazards"}, {"from", 21}, {"to", 26}, {"width", 2.0}}},
       "no spread gets past"},
      {"a hazard in the opening", 40, {ground, {{"kind", "hazard"}, {"at", 1}, {"width", 1}}}, "opening"},
      {"a gap too long to fly at the slowest speed", 40,
       {{{"kind", "ground"}, {"from", 0}, {"to", 15}}, {{"kind", "flight"}, {"from", 15}, {"to", 35}},
        {{"kind", "ground"}, {"from", 35}, {"to", 40}}},
       "pieces[1] (flight)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PassLine line = CheckPieces(c.length, c.pieces);
    EXPECT_FALSE(line.found);
    // Matching the reason keeps a case from passing because the checker gave up over something
    // else.
    EXPECT_NE(line.problem.find(c.mentions), std::string::npos) << line.problem;
  }
}

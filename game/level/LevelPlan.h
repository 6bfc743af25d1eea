#pragma once
// Which segments a normal level is made of, worked out as the game builds it: the level
// randomizer is seeded with the level number plus a base seed (0 unless a player or
// tester sets one), then the sequence runs as the kit runs it (Initialize, then Next
// until done). So every player meets the same level L for the same base seed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MasterSequence;
class TutorialSequence;
class SeedBasedRandomizer;

struct LevelPlan {
  int32_t level = 0;
  int32_t length = 0;  // the drawn length (segments asked for)
  std::vector<std::string> kinds;
  std::vector<std::string> templates;

  // level + baseSeed, wrapping around the 32-bit range instead of overflowing.
  static int32_t SeedFor(int32_t level, int32_t baseSeed);

  // How many draws building a segment from the named template takes from the level's
  // randomizer at `level` (its builders share it with the sequence).
  using BuildDraws = std::function<int(const std::string& templateName, int32_t level)>;

  // Seeds `randomizer`, points `sequence` at it and at `level`, and runs the sequence,
  // taking after each segment the draws its building takes, as the kit builds each
  // segment before asking for the next. A Next() that can return nothing ends the plan
  // early (the error is already logged).
  // A tutorial level: the process-wide random source seeded as the main flow seeds it for
  // the level (its seed, as above), then the tutorial sequence run as the kit runs it.
  static LevelPlan BuildTutorial(TutorialSequence& sequence, int32_t level, int32_t baseSeed);

  static LevelPlan Build(MasterSequence& sequence, SeedBasedRandomizer& randomizer, int32_t level, int32_t baseSeed,
                         const BuildDraws& buildDraws = {});
};

// `skateline random --seed S [--raw N | --unit N | --range MIN MAX N]`: prints draws of
// the seeded level generator, one per line, so a tester can reproduce any draw.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/Command.h"
#include "game/core/SeedBasedRandomizer.h"

namespace {

struct Options {
  int32_t seed = 0;
  int64_t raw = -1;
  int64_t unit = -1;
  std::vector<std::string> range;
};

bool ParseInt(const std::string& text, int64_t& out) {
  size_t used = 0;
  try {
    out = std::stoll(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

bool ParseFloat(const std::string& text, float& out) {
  size_t used = 0;
  try {
    out = std::stof(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

bool LooksIntegral(const std::string& text) { return text.find_first_of(".eEnN") == std::string::npos; }

int Fail(const std::string& message) {
  fmt::print(stderr, "random: {}\n", message);
  return 2;
}

int Run(const Options& o) {
  SeedBasedRandomizer randomizer(o.seed);
  std::string out;
  if (o.raw >= 0) {
    for (int64_t i = 0; i < o.raw; ++i) out += fmt::format("{}\n", randomizer.Generator().NextRaw());
  } else if (o.unit >= 0) {
    // 17 significant digits: the double reads back to the same bits.
    for (int64_t i = 0; i < o.unit; ++i) out += fmt::format("{:.17g}\n", randomizer.Generator().NextUnit());
  } else {
    const std::string &minText = o.range[0], &maxText = o.range[1];
    int64_t count = 0;
    if (!ParseInt(o.range[2], count) || count < 0) return Fail(fmt::format("--range: N must be a whole number of 0 or more, not \"{}\"", o.range[2]));
    if (LooksIntegral(minText) && LooksIntegral(maxText)) {
      int64_t min = 0, max = 0;
      if (!ParseInt(minText, min) || min < INT32_MIN || min > INT32_MAX) return Fail(fmt::format("--range: MIN \"{}\" is not a 32-bit integer", minText));
      if (!ParseInt(maxText, max) || max < INT32_MIN || max > INT32_MAX) return Fail(fmt::format("--range: MAX \"{}\" is not a 32-bit integer", maxText));
      if (min > max) return Fail(fmt::format("--range: MIN ({}) must not be greater than MAX ({})", min, max));
      for (int64_t i = 0; i < count; ++i) {
        out += fmt::format("{}\n", randomizer.Range(static_cast<int32_t>(min), static_cast<int32_t>(max)));
      }
    } else {
      float min = 0, max = 0;
      if (!ParseFloat(minText, min)) return Fail(fmt::format("--range: MIN \"{}\" is not a number", minText));
      if (!ParseFloat(maxText, max)) return Fail(fmt::format("--range: MAX \"{}\" is not a number", maxText));
      // 9 significant digits: the float reads back to the same bits.
      for (int64_t i = 0; i < count; ++i) out += fmt::format("{:.9g}\n", randomizer.Range(min, max));
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

app::CommandRegistry::Add reg("random", [](CLI::App& root) {
  static Options o;
  auto* cmd = root.add_subcommand(
      "random",
      "Print draws of the seeded level generator, one per line: raw samples (default: 10), unit values in [0, 1), "
      "or a range (whole-number ends: integer range, MAX excluded; otherwise float range)");
  cmd->add_option("--seed", o.seed, "Seed (32-bit signed)")->required();
  auto* raw = cmd->add_option("--raw", o.raw, "N raw samples, 0 to 2147483646")->check(CLI::NonNegativeNumber);
  auto* unit = cmd->add_option("--unit", o.unit, "N unit values")->check(CLI::NonNegativeNumber);
  auto* range = cmd->add_option("--range", o.range, "MIN MAX N: N draws in the range")->expected(3);
  raw->excludes(unit)->excludes(range);
  unit->excludes(range);
  cmd->callback([] {
    Options run = o;
    if (run.raw < 0 && run.unit < 0 && run.range.empty()) run.raw = 10;
    app::ExitCode() = Run(run);
  });
});

}  // namespace

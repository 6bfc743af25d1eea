// `skateline random --seed S [--raw N | --unit N | --range MIN MAX N]`: prints draws of
// the seeded level generator, one per line, so a tester can reproduce any draw.
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/Command.h"
#include "game/core/SeedBasedRandomizer.h"

namespace {

// Checks a command line and prints draws from a generator started at the given seed, so equal
// arguments give equal lines. The subcommand's callback turns the count texts into numbers and
// picks ten raw samples when no mode was asked for. It then hands a filled-in copy of the options
// to the run, which takes the first mode whose count is not negative and otherwise reads the range
// texts. Bad input yields a message on stderr and exit code 2 before any draw is printed.
struct RandomOptions {
  int32_t seed = 0;
  int64_t raw = -1;
  int64_t unit = -1;
  std::string rawText, unitText;
  std::vector<std::string> range;
};

// Stricter than strtoll, which skips leading blanks and stops quietly at the first odd character:
// " 5", "12x" and "" all fail here. On failure `out` keeps its old value.
bool ParseInt(const std::string& text, int64_t& out) {
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  out = v;
  return true;
}

// A float end of a range: read as a double, then it must be finite and fit a float.
std::string ParseFloat(const char* which, const std::string& text, float& out) {
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || std::isspace(static_cast<unsigned char>(text[0])))
    return fmt::format("--range: {} \"{}\" is not a number", which, text);
  // strtod accepts "inf" and "nan", and 1e39 fits a double but not a float, so all three are
  // turned away before the cast.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    return fmt::format("--range: {} \"{}\" is not a finite number within +-{:g}", which, text,
                       static_cast<double>(std::numeric_limits<float>::max()));
  out = static_cast<float>(v);
  // An empty string means success; the callers test for that.
  return {};
}

// Tells spelling, not value: "5" counts as whole, while "5.0", "1e3" and "inf" do not. One such
// end is enough to make the whole range a float range.
bool LooksIntegral(const std::string& text) { return text.find_first_of(".eEnNiI") == std::string::npos; }

int Fail(const std::string& message) {
  fmt::print(stderr, "random: {}\n", message);
  return 2;
}

// Lines go out in blocks: a million draws must not be held in memory at once.
class Output {
 public:
  // Writes the tail that never reached the block size; without it a short run would print nothing.
  ~Output() { Flush(); }
  template <typename... Args>
  void Line(fmt::format_string<Args...> format, Args&&... args) {
    fmt::format_to(std::back_inserter(text_), format, std::forward<Args>(args)...);
    text_ += '\n';
    if (text_.size() >= (1u << 16)) Flush();
  }
  void Flush() {
    if (!text_.empty()) std::fwrite(text_.data(), 1, text_.size(), stdout);
    text_.clear();
  }

 private:
  std::string text_;
};

int RunRandom(const RandomOptions& o) {
  SeedBasedRandomizer randomizer(o.seed);
  if (o.raw >= 0) {
    app::WorkBegins();
    Output out;
    for (int64_t i = 0; i < o.raw; ++i) out.Line("{}", randomizer.Generator().NextRaw());
  } else if (o.unit >= 0) {
    app::WorkBegins();
    Output out;
    // 17 significant digits: the double reads back to the same bits.
    for (int64_t i = 0; i < o.unit; ++i) out.Line("{:.17g}", randomizer.Generator().NextUnit());
  } else {
    // Relies on `range` holding three texts, which the callback and the option's fixed count
    // ensure.
    const std::string &minText = o.range[0], &maxText = o.range[1];
    int64_t count = 0;
    if (!ParseInt(o.range[2], count) || count < 0)
      return Fail(fmt::format("--range: N must be a whole number of 0 or more, not \"{}\"", o.range[2]));
    if (LooksIntegral(minText) && LooksIntegral(maxText)) {
      int64_t min = 0, max = 0;
      if (!ParseInt(minText, min) || min < INT32_MIN || min > INT32_MAX) return Fail(fmt::format("--range: MIN \"{}\" is not a 32-bit integer", minText));
      if (!ParseInt(maxText, max) || max < INT32_MIN || max > INT32_MAX) return Fail(fmt::format("--range: MAX \"{}\" is not a 32-bit integer", maxText));
      if (min > max) return Fail(fmt::format("--range: MIN ({}) must not be greater than MAX ({})", min, max));
      app::WorkBegins();
      Output out;
      // The ends were checked as 64-bit values, so these casts lose nothing; they also select the
      // integer form of Range.
      for (int64_t i = 0; i < count; ++i) out.Line("{}", randomizer.Range(static_cast<int32_t>(min), static_cast<int32_t>(max)));
    } else {
      float min = 0, max = 0;
      if (std::string why = ParseFloat("MIN", minText, min); !why.empty()) return Fail(why);
      if (std::string why = ParseFloat("MAX", maxText, max); !why.empty()) return Fail(why);
      app::WorkBegins();
      Output out;
      // 9 significant digits: the float reads back to the same bits.
      for (int64_t i = 0; i < count; ++i) out.Line("{:.9g}", randomizer.Range(min, max));
    }
  }
  return 0;
}

app::CommandRegistry::Add randomCommand("random", [](CLI::App& root) {
  // Static because the options write into it and the callback reads it after this set-up function
  // has returned.
  static RandomOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand(
      "random",
      "Print draws of the seeded level generator, one per line: raw samples (default: 10), unit values in [0, 1), "
      "or a range (whole-number ends: integer range, MAX excluded; otherwise float range)");
  cmd->add_option("--seed", o.seed, "Seed (32-bit signed)")->required();
  auto* raw = cmd->add_option("--raw", o.rawText, "N raw samples (0 or more)");
  auto* unit = cmd->add_option("--unit", o.unitText, "N unit values (0 or more)");
  auto* range = cmd->add_option("--range", o.range, "MIN MAX N: N draws in the range")->expected(3);
  raw->excludes(unit)->excludes(range);
  unit->excludes(range);
  cmd->callback([raw, unit] {
    RandomOptions run = o;
    for (auto [option, text, count] : {std::tuple{raw, &o.rawText, &run.raw}, std::tuple{unit, &o.unitText, &run.unit}}) {
      // An option not given keeps its count of -1, the mark for "mode not chosen"; that is why a
      // typed negative is refused below.
      if (option->count() == 0) continue;
      if (!ParseInt(*text, *count) || *count < 0) {
        app::ExitCode() = Fail(fmt::format("{} must be a whole number from 0 to {}, not \"{}\"", option->get_name(),
                                           std::numeric_limits<int64_t>::max(), *text));
        return;
      }
    }
    // With only --seed this gives ten raw samples, whereas --raw 0 stays 0 and prints nothing.
    if (run.raw < 0 && run.unit < 0 && run.range.empty()) run.raw = 10;
    app::ExitCode() = RunRandom(run);
  });
});

}  // namespace

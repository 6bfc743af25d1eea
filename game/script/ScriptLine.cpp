/*
 * Turns script text into checked ScriptLine records. ParseScript cuts the source into lines, drops
 * comments and blank lines, looks the first word up in Ops and lets Check judge the remaining
 * words, throwing ScriptError at the first refusal. Check keeps nothing of what it reads: the
 * words go on as text, and ScriptRunner converts them again without testing them. A form loosened
 * in Check therefore has to be handled in the runner as well.
 */
#include "game/script/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "game/core/ClockText.h"
#include "game/script/ScriptSubject.h"
#include "game/services/ads/Corvelkit.h"
#include "game/services/store/StoreKit.h"

namespace Orvn {

namespace {

// A run of spaces and tabs counts as one break, so no empty word comes out. Quotes have no meaning
// here: a quoted phrase is split like any other text.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.emplace_back(line.substr(start, at - start));
  }
  return words;
}

// A file with CRLF line ends leaves a \r behind after the split at \n; left in place, it would
// make the last word of "frames 5" fail as a number.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The whole word has to be the number: "3px" stops at the p and is refused, and so is a leading
// plus sign. from_chars also reads "inf" and "nan", which the last test keeps out.
bool IsNumber(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Takes a minus sign, so callers test the range themselves. "12.5" is refused because reading
// stops at the point, and a number too big for long because from_chars reports it.
bool IsWholeNumber(const std::string& word, long& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Command words are matched exactly, case included. A new ScriptOp needs its word here, its
// arguments in Check and a case in ScriptRunner::Execute.
const std::map<std::string, ScriptOp, std::less<>>& Ops() {
  static const std::map<std::string, ScriptOp, std::less<>> ops = {
      {"frames", ScriptOp::Frames}, {"wait", ScriptOp::Wait},       {"press", ScriptOp::Press},
      {"drag", ScriptOp::Drag},     {"release", ScriptOp::Release}, {"play", ScriptOp::Play},
      {"clock", ScriptOp::Clock},   {"shot", ScriptOp::Shot},       {"print", ScriptOp::Print},
      {"expect", ScriptOp::Expect}, {"let", ScriptOp::Let},         {"restart", ScriptOp::Restart},
      {"crash", ScriptOp::Crash},   {"ads", ScriptOp::Ads},         {"deposit", ScriptOp::Deposit},
      {"unlock", ScriptOp::Unlock}, {"wipe", ScriptOp::Wipe},       {"store", ScriptOp::Store},
      {"console", ScriptOp::Console}, {"key", ScriptOp::Key},   {"tap", ScriptOp::Tap}};
  return ops;
}

// Empty when the arguments suit the command; else why not.
std::string Check(ScriptOp op, const std::vector<std::string>& w) {
  double number = 0.0;
  long whole = 0;
  const auto count = [&](size_t least, size_t most, const char* usage) -> std::string {
    return w.size() < least || w.size() > most ? fmt::format("expected: {}", usage) : "";
  };
  switch (op) {
    case ScriptOp::Frames:
      if (auto e = count(1, 1, "frames N"); !e.empty()) return e;
      // A day of frames at most, as wait takes: more is a script that never ends.
      if (!IsWholeNumber(w[0], whole) || whole < 0 || whole > 86400L * 60)
        return fmt::format("\"{}\" is not a count of frames (0 to {})", w[0], 86400L * 60);
      return "";
    case ScriptOp::Wait:
      if (!w.empty() && w[0] == "until") {
        // The index where "screen" has to stand: 1 in "until screen Shop", 2 in "until not screen
        // Shop".
        const size_t from = w.size() > 1 && w[1] == "not" ? 2 : 1;
        if (w.size() == from + 2 && w[from] == "screen") return "";
        // The subject begins after "until". With a subject of two words n is 2, so the operator is
        // w[3] and at least one value word has to follow, which makes five words.
        const size_t n = SubjectLength(w, 1);
        if (n == 0 || w.size() < n + 3 || !IsComparison(w[n + 1])) return "expected: wait until SUBJECT OP VALUE, or wait until [not] screen NAME";
        return "";
      }
      if (auto e = count(1, 1, "wait SECONDS | wait until SUBJECT OP VALUE"); !e.empty()) return e;
      if (!IsNumber(w[0], number) || number < 0.0 || number > 86400.0)
        return fmt::format("\"{}\" is not a number of seconds (0 to 86400)", w[0]);
      return "";
    case ScriptOp::Press: return count(1, 1, "press NAME");
    case ScriptOp::Drag:
      if (auto e = count(1, 1, "drag DX (screen pixels, + right)"); !e.empty()) return e;
      if (!IsNumber(w[0], number)) return fmt::format("\"{}\" is not a number of pixels", w[0]);
      return "";
    case ScriptOp::Key:
      if (auto e = count(1, 1, "key escape|enter|space|left|right"); !e.empty()) return e;
      if (w[0] != "escape" && w[0] != "enter" && w[0] != "space" && w[0] != "left" && w[0] != "right")
        return fmt::format("a key is escape, enter, space, left or right, not \"{}\"", w[0]);
      return "";
    case ScriptOp::Tap:
      if (auto e = count(2, 2, "tap X Y (a point of the 1080 x 1920 canvas, from its lower left)"); !e.empty()) return e;
      for (const std::string& word : w)
        if (!IsNumber(word, number)) return fmt::format("\"{}\" is not a number", word);
      return "";
    case ScriptOp::Release:
    case ScriptOp::Restart:
    case ScriptOp::Crash: return count(0, 0, "the command alone");
    case ScriptOp::Ads:
      if (w.empty()) return "expected: ads OUTCOME [OUTCOME ...] (watch, close, fail, none or late)";
      for (const std::string& word : w)
        if (!Corvel::ParseAdOutcome(word)) return fmt::format("an ad is watched, closed, fails, is none or late, not \"{}\"", word);
      return "";
    case ScriptOp::Play: {
      if (auto e = count(0, 3, "play [skilled|novice|idle|random] [keys] [SECONDS]"); !e.empty()) return e;
      if (!w.empty() && w[0] != "skilled" && w[0] != "novice" && w[0] != "idle" && w[0] != "random")
        return fmt::format("the bot plays skilled, novice, idle or random, not \"{}\"", w[0]);
      // The seconds come after "keys" if it is there: "play idle keys 20" has them in w[2], "play
      // idle 20" in w[1]. The bot has to be named before either, so "play 20" is refused above.
      const size_t seconds = w.size() >= 2 && w[1] == "keys" ? 2 : 1;
      if (w.size() > seconds + 1) return "expected: play [skilled|novice|idle|random] [keys] [SECONDS]";
      if (w.size() == seconds + 1 && (!IsNumber(w[seconds], number) || number <= 0.0))
        return fmt::format("\"{}\" is not a number of seconds to play", w[seconds]);
      return "";
    }
    case ScriptOp::Clock: {
      if (w.empty() || w.size() > 2) return "expected: clock +1d | -2h | +90s | 2027-02-14T19:59:00";
      // ScriptRunner joins the words the same way and uses the parsed result without testing it,
      // so both places have to build the same text.
      const std::string text = w.size() == 2 ? w[0] + " " + w[1] : w[0];
      const bool shift = text[0] == '+' || text[0] == '-';
      if (shift ? !ParseClockShift(text) : !ParseClockInstant(text))
        return fmt::format("\"{}\" is neither a shift (+1d, -2h, +30m, +90s) nor a local date and time "
                           "(2027-02-14T19:59:00)", text);
      return "";
    }
    case ScriptOp::Shot:
      if (auto e = count(1, 1, "shot FILE.png"); !e.empty()) return e;
      if (w[0].size() < 5 || w[0].substr(w[0].size() - 4) != ".png") return "the picture's file name must end in .png";
      return "";
    case ScriptOp::Print:
      if (w.empty()) return "expected: print SUBJECT (screen, balances, balance Gems, var NAME, ...)";
      if (SubjectLength(w, 0) == w.size()) return "";
      // A lone word is a shared variable, unless it is a subject that wants more words.
      if (w.size() == 1 && w[0] != "balance" && w[0] != "var" && w[0] != "pref" && w[0] != "label" && w[0] != "item")
        return "";
      return fmt::format("\"{}\" is not something to print", fmt::join(w, " "));
    case ScriptOp::Expect: {
      const size_t from = !w.empty() && w[0] == "not" ? 1 : 0;
      if (w.size() == from + 2 && w[from] == "screen") return "";
      // Only a screen condition can be negated with "not"; for a comparison the operator != says
      // it.
      if (from == 1) return "expected: expect not screen NAME";
      const size_t n = SubjectLength(w, 0);
      if (n == 0) return "expected: expect SUBJECT OP VALUE, or expect [not] screen NAME";
      if (w.size() < n + 2 || !IsComparison(w[n]))
        return fmt::format("expected an operator (= != < <= > >=) and a value after \"{}\"",
                           fmt::join(w.begin(), w.begin() + static_cast<long>(n), " "));
      return "";
    }
    case ScriptOp::Deposit:
      if (auto e = count(2, 2, "deposit CURRENCY AMOUNT"); !e.empty()) return e;
      if (!IsNumber(w[1], number) || number <= 0.0) return fmt::format("\"{}\" is not an amount above 0", w[1]);
      return "";
    case ScriptOp::Unlock: return count(1, 1, "unlock KEY");
    case ScriptOp::Let: {
      // let NAME = SUBJECT, or SUBJECT + VALUE / SUBJECT - VALUE (a number or $NAME)
      const bool sum = w.size() >= 5 && (w[w.size() - 2] == "+" || w[w.size() - 2] == "-");
      // In "let had = balance Gems + 5" the sign is the last word but one, so the subject ends at
      // index 4 and its length has to be 4 - 2 = 2, what is left after the name and the equals
      // sign.
      const size_t subjectEnd = sum ? w.size() - 2 : w.size();
      if (w.size() < 3 || w[1] != "=" || SubjectLength(w, 2) != subjectEnd - 2)
        return "expected: let NAME = SUBJECT [+|- VALUE]";
      // Whether $NAME was kept is known only when the script runs, so here it passes on its first
      // character.
      if (sum && w.back()[0] != '$' && !IsNumber(w.back(), number))
        return fmt::format("\"{}\" is neither a number nor a kept $NAME", w.back());
      return "";
    }
    case ScriptOp::Wipe:
      return count(0, 0, "the command alone");
    case ScriptOp::Console:
      // The commands are the game's: they are known only once it runs.
      if (w.empty() || (w[0] == "refuses" && w.size() == 1)) return "expected: console [refuses] COMMAND [ARGUMENTS]";
      return "";
    case ScriptOp::Store:
      if (w.empty()) return "expected: store ok|fail|cancel|late|offline ... (one per store request, in order)";
      for (const std::string& o : w)
        if (!ParseStoreOutcome(o)) return fmt::format("a store request does ok, fail, cancel, late or offline, not \"{}\"", o);
      return "";
  }
  return "";
}

}  // namespace

std::vector<ScriptLine> ParseScript(std::string_view source) {
  std::vector<ScriptLine> lines;
  int number = 0;
  size_t at = 0;
  // The test is <= so that the text after the last line break counts as a line too, even when
  // empty. At the end of the source, at becomes size + 1, which ends the loop.
  while (at <= source.size()) {
    size_t end = source.find('\n', at);
    if (end == std::string_view::npos) end = source.size();
    std::string_view raw = source.substr(at, end - at);
    at = end + 1;
    ++number;
    // The cut comes before the words are split, so a # starts a comment even inside quotes, and no
    // argument can hold one.
    if (size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
    const std::string text(Trimmed(raw));
    if (text.empty()) continue;
    std::vector<std::string> words = Words(text);
    auto op = Ops().find(words[0]);
    if (op == Ops().end()) throw ScriptError(number, text, fmt::format("no command \"{}\"", words[0]));
    words.erase(words.begin());
    if (std::string why = Check(op->second, words); !why.empty()) throw ScriptError(number, text, why);
    // text still holds the command word and the spacing between words, which console needs to pass
    // its command line on as written.
    lines.push_back({number, text, op->second, std::move(words)});
  }
  return lines;
}

}  // namespace Orvn

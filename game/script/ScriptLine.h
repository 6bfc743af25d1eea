#pragma once
// A test script, parsed: one command a line, words split on blanks, "#" to the end of a
// line a comment. Parsing checks every line's command and arguments before anything
// runs, so a typo on the last line fails at once and names its line.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvn {

enum class ScriptOp {
  Frames, Wait, Press, Drag, Release, Play, Clock, Shot, Print, Expect, Let, Restart, Crash, Ads, Deposit, Unlock, Wipe, Store,
  Console, Key, Tap
};

struct ScriptLine {
  int number = 0;     // 1-based, in the file
  std::string text;   // the line as written, without its comment
  ScriptOp op = ScriptOp::Frames;
  std::vector<std::string> words;  // the arguments, after the command word
};

// A line that cannot be read or run: its number, its text and why.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, std::string text, const std::string& why)
      : std::runtime_error(why), line_(line), text_(std::move(text)) {}
  int Line() const { return line_; }
  const std::string& Text() const { return text_; }

 private:
  int line_;
  std::string text_;
};

// Throws ScriptError at the first bad line.
std::vector<ScriptLine> ParseScript(std::string_view source);

}  // namespace Orvn

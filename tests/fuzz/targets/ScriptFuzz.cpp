// A test script (`skateline script`): parsed as the command parses it, then the comparisons
// of its expectations made with their own values on both sides.
#include <string>

#include "game/script/ScriptLine.h"
#include "game/script/ScriptSubject.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<Orvn::ScriptLine> lines;
  try {
    lines = Orvn::ParseScript(fuzz::Text(data, size));
  } catch (const Orvn::ScriptError& e) {
    if (e.Line() < 1) __builtin_trap();
    return 0;
  }
  std::string again;
  for (const Orvn::ScriptLine& line : lines) {
    again += line.text + "\n";
    if (line.op != Orvn::ScriptOp::Expect && line.op != Orvn::ScriptOp::Let) continue;
    for (size_t i = 0; i + 1 < line.words.size(); ++i) {
      if (!Orvn::IsComparison(line.words[i])) continue;
      const std::string& value = line.words[i + 1];
      // A value always equals itself, as text or as a number.
      const auto same = Orvn::Compare(value, line.words[i] == "=" ? "=" : "<=", value);
      if (same && !*same) __builtin_trap();
    }
  }
  // The lines as kept read back as the same lines.
  const std::vector<Orvn::ScriptLine> reread = Orvn::ParseScript(again);
  if (reread.size() != lines.size()) __builtin_trap();
  for (size_t i = 0; i < lines.size(); ++i)
    if (reread[i].op != lines[i].op || reread[i].words != lines[i].words) __builtin_trap();
  return 0;
}

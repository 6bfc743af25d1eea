/*
 * Turns a typed line into a command call and a result, keeping a text history of both. Commands
 * are stored under their lowercased name, so lookups ignore case while messages show the name as
 * registered. Run splits the line with Tokenize, finds the command, checks the argument count and
 * calls its invoker, turning standard exceptions into failed results. Complete and CompleteLine
 * offer names from the same table.
 */
#include "engine/debug/DebugConsole.h"

// A shipped build has no console at all.
#ifndef SKATELINE_SHIPPING

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kConsoleLog = "DebugConsole";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ArgList(const std::vector<CommandArg>& args) {
  std::string out;
  for (const CommandArg& a : args) {
    if (!out.empty()) out += ", ";
    out += fmt::format("{}: {}", a.name, ArgTypeName(a.type));
  }
  return out;
}

template <typename T>
bool ParseFloating(std::string_view text, T& out) {
  if (text.empty()) return false;
  std::string s(text);
  char* end = nullptr;
  // strtod needs a NUL-terminated string, hence the copy, and must stop exactly at its end: "1.5x"
  // stops at the x and is refused. Overflow yields infinity, which the finite check refuses along
  // with a typed inf or nan.
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  // Converting a double beyond the float range is undefined, so 1e39 is refused for a float yet
  // accepted for a double.
  if constexpr (std::is_same_v<T, float>)
    if (std::fabs(v) > 3.4028235e38) return false;
  out = static_cast<T>(v);
  return true;
}
}  // namespace

std::string_view ArgTypeName(ArgType type) {
  switch (type) {
    case ArgType::Int: return "int";
    case ArgType::Float: return "float";
    case ArgType::Double: return "double";
    case ArgType::Bool: return "bool";
    case ArgType::String: return "string";
  }
  return "?";
}

std::string CommandInfo::Usage() const {
  std::string out = name;
  for (const CommandArg& a : args) out += fmt::format(" <{}:{}>", a.name, ArgTypeName(a.type));
  return out;
}

namespace console_detail {
bool Parse(std::string_view text, int& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  // from_chars takes a minus sign but no plus, so one leading plus is skipped. The whole word must
  // then be consumed: "+12" gives 12, while "12a" stops early and fails.
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && b != e;
}
bool Parse(std::string_view text, float& out) { return ParseFloating(text, out); }
bool Parse(std::string_view text, double& out) { return ParseFloating(text, out); }
bool Parse(std::string_view text, bool& out) {
  std::string s = Lower(text);
  // The comma operator stores the value, then returns true for a successful parse; "off" below
  // stores false and still returns true.
  if (s == "true" || s == "1" || s == "yes" || s == "on") return out = true, true;
  if (s == "false" || s == "0" || s == "no" || s == "off") return out = false, true;
  return false;
}
bool Parse(std::string_view text, std::string& out) {
  out = std::string(text);
  return true;
}
}  // namespace console_detail

DebugConsole::DebugConsole() { AddHelp(); }

DebugConsole& DebugConsole::Instance() {
  static DebugConsole instance;
  return instance;
}

std::string DebugConsole::Key(std::string_view name) { return Lower(name); }

void DebugConsole::Add(CommandInfo info, Invoker invoke) {
  std::string key = Key(info.name);
  if (info.name.empty() || std::any_of(info.name.begin(), info.name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
    throw std::invalid_argument(fmt::format("debug command name \"{}\" must be one word", info.name));
  if (commands_.count(key))
    Log::Warning(Log::Line(kConsoleLog, fmt::format("Command \"{}\" registered again; the new one replaces it", info.name)));
  commands_[key] = Command{std::move(info), std::move(invoke)};
}

void DebugConsole::AddHelp() {
  // The text is built when help runs, so it includes commands registered later.
  Register("help", "Lists the commands, or shows how to use one", [this]() {
    std::string out;
    for (const CommandInfo& c : List()) out += fmt::format("{} - {}\n", c.Usage(), c.description);
    return out;
  });
}

bool DebugConsole::Unregister(std::string_view name) { return commands_.erase(Key(name)) > 0; }

bool DebugConsole::Has(std::string_view name) const { return commands_.count(Key(name)) > 0; }

// Gives null for an unknown name. The pointer leads into commands_, so it must not be used once
// that command is unregistered or Reset is called.
const CommandInfo* DebugConsole::Find(std::string_view name) const {
  auto it = commands_.find(Key(name));
  return it == commands_.end() ? nullptr : &it->second.info;
}

std::vector<CommandInfo> DebugConsole::List() const {
  std::vector<CommandInfo> out;
  for (auto& [k, c] : commands_) out.push_back(c.info);
  return out;
}

std::vector<std::string> DebugConsole::Complete(std::string_view prefix) const {
  std::string p = Lower(prefix);
  std::vector<std::string> out;
  for (auto& [k, c] : commands_)
    if (k.compare(0, p.size(), p) == 0) out.push_back(c.info.name);
  return out;
}

std::string DebugConsole::CompleteLine(std::string_view line) const {
  size_t start = 0;
  while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start]))) ++start;
  std::string_view word = line.substr(start);
  // Only a command name is completed: if the text is blank or has a space after the name, the line
  // comes back unchanged.
  if (word.empty() || std::any_of(word.begin(), word.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
    return std::string(line);
  std::vector<std::string> names = Complete(word);
  if (names.empty()) return std::string(line);
  if (names.size() == 1) return names.front() + " ";
  // The longest start every match shares, spelled as the first match spells it.
  size_t common = names.front().size();
  // The shared length only shrinks: with matches spawn and speed it starts at 5 and falls to 2, so
  // "s" becomes "sp".
  for (const std::string& n : names) {
    size_t i = 0;
    while (i < common && i < n.size() && std::tolower(static_cast<unsigned char>(n[i])) ==
                                             std::tolower(static_cast<unsigned char>(names.front()[i])))
      ++i;
    common = i;
  }
  if (common <= word.size()) return std::string(word);
  return names.front().substr(0, common);
}

bool DebugConsole::Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string word;
    // A quote opens a quoted word only at the start of a word; inside an unquoted word it is an
    // ordinary character.
    if (line[i] == '"') {
      size_t start = i++;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // A backslash escapes only a quote or another backslash; before anything else it is kept
        // as typed.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) {
        error = fmt::format("Unterminated quote starting at column {}", start + 1);
        return false;
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    // An empty pair of quotes also gets here and adds an empty word, which is how an empty string
    // argument is passed.
    words.push_back(std::move(word));
  }
  return true;
}

CommandResult DebugConsole::Run(std::string_view line) {
  history_.push_back(fmt::format("> {}", line));
  // Copies the message to the history and the log before moving it into the result. The last field
  // is true for failures that end here, but false for the one the final handler returns.
  auto finish = [this](bool ok, std::string message) {
    if (!message.empty()) history_.push_back(message);
    if (!ok) Log::Warning(Log::Line(kConsoleLog, message));
    return CommandResult{ok, std::move(message), !ok};
  };
  std::vector<std::string> words;
  std::string error;
  if (!Tokenize(line, words, error)) return finish(false, error);
  if (words.empty()) return finish(false, "No command given; type help to list the commands");
  auto it = commands_.find(Key(words[0]));
  if (it == commands_.end()) {
    std::string message = fmt::format("Unknown command \"{}\"", words[0]);
    // Suggestions come from the first three characters, so "helo" looks up "hel" and finds help.
    std::vector<std::string> close = Complete(words[0].substr(0, std::min<size_t>(3, words[0].size())));
    if (!close.empty()) message += fmt::format("; did you mean {}?", fmt::join(close, ", "));
    return finish(false, message + " (type help to list the commands)");
  }
  const Command& cmd = it->second;
  // With the name gone, words and args share indexes, which the BadArgument handler relies on.
  words.erase(words.begin());
  const auto& args = cmd.info.args;
  if (words.size() != args.size()) {
    std::string wanted = args.empty() ? "no arguments"
                                      : fmt::format("{} argument{} ({})", args.size(), args.size() == 1 ? "" : "s",
                                                    ArgList(args));
    return finish(false, fmt::format("{} takes {}, got {}; usage: {}", cmd.info.name, wanted, words.size(),
                                     cmd.info.Usage()));
  }
  try {
    return finish(true, cmd.invoke(words));
  } catch (const console_detail::BadArgument& bad) {
    const CommandArg& a = args[bad.index];
    return finish(false, fmt::format("{}: argument \"{}\" must be {} {}, got \"{}\"", cmd.info.name, a.name,
                                     a.type == ArgType::Int ? "an" : "a", ArgTypeName(a.type), words[bad.index]));
  } catch (const CommandRefused& e) {
    return finish(false, fmt::format("{} refused: {}", cmd.info.name, e.what()));
  } catch (const std::exception& e) {
    // Other exceptions are logged as errors, not as the warning finish would write, so the history
    // and result are filled in here.
    std::string message = fmt::format("{} failed: {}", cmd.info.name, e.what());
    Log::Error(Log::Line(kConsoleLog, message));
    history_.push_back(message);
    return CommandResult{false, std::move(message), false};
  }
}

// Drops every command and puts back only help, so the others must be registered again.
void DebugConsole::Reset() {
  commands_.clear();
  history_.clear();
  AddHelp();
}

}  // namespace engine

#endif  // SKATELINE_SHIPPING

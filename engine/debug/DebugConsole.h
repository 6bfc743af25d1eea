#pragma once
// The debug console's registry: commands with a name, a description and typed
// arguments, run from a typed line such as `SetLevel 12` or `SetLanguage "Spanish"`.
//
//   console.Register("SetLevel", "Jumps to a level", {"level"}, [&](int level) { ... });
//
// Argument types are read from the callback: int, float, double, bool and
// std::string. A callback may return std::string, shown as the command's output.
// Names match case-insensitively. Arguments are separated by spaces; double
// quotes keep spaces in one argument (\" and \\ inside quotes). Every mistake
// (unknown command, wrong number of arguments, a value of the wrong type, a
// command that throws) comes back as a failed result whose message names it;
// the console itself never throws from Run. A command that refuses its arguments
// throws CommandRefused: the line fails with the reason and nothing is reported as
// an error (a tester's typo is no fault of the game).
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class ArgType { Int, Float, Double, Bool, String };
std::string_view ArgTypeName(ArgType type);

struct CommandArg {
  std::string name;
  ArgType type;
};

struct CommandInfo {
  std::string name;
  std::string description;
  std::vector<CommandArg> args;
  // "SetLevel <level:int>"
  std::string Usage() const;
};

// Thrown by a command that will not act on what it was given; the message says why.
class CommandRefused : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct CommandResult {
  bool ok = false;
  std::string message;
  // A failed line that was the tester's doing (an unknown command, a wrong argument, a
  // refusal) rather than a command that broke.
  bool refused = false;
};

namespace console_detail {
struct BadArgument {
  size_t index;
};
template <typename T>
struct ArgOf;
template <> struct ArgOf<int> { static constexpr ArgType type = ArgType::Int; };
template <> struct ArgOf<float> { static constexpr ArgType type = ArgType::Float; };
template <> struct ArgOf<double> { static constexpr ArgType type = ArgType::Double; };
template <> struct ArgOf<bool> { static constexpr ArgType type = ArgType::Bool; };
template <> struct ArgOf<std::string> { static constexpr ArgType type = ArgType::String; };

bool Parse(std::string_view text, int& out);
bool Parse(std::string_view text, float& out);
bool Parse(std::string_view text, double& out);
bool Parse(std::string_view text, bool& out);
bool Parse(std::string_view text, std::string& out);

template <typename T>
struct Signature : Signature<decltype(&T::operator())> {};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const> {
  using Result = R;
  using Args = std::tuple<std::decay_t<A>...>;
};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...)> : Signature<R (C::*)(A...) const> {};
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<std::decay_t<A>...>;
};
}  // namespace console_detail

class DebugConsole {
 public:
  using Invoker = std::function<std::string(const std::vector<std::string>&)>;

  DebugConsole();
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  // The game's console.
  static DebugConsole& Instance();

  // Registers (or replaces, with a warning) a command. `argNames` names the
  // callback's parameters in order; missing names read "arg1", "arg2", ...
  template <typename F>
  void Register(std::string name, std::string description, std::vector<std::string> argNames, F&& callback) {
    using Sig = console_detail::Signature<std::decay_t<F>>;
    using Args = typename Sig::Args;
    std::vector<CommandArg> args;
    AppendArgs<Args>(args, argNames, std::make_index_sequence<std::tuple_size_v<Args>>{});
    Invoker invoke = [fn = std::forward<F>(callback)](const std::vector<std::string>& words) mutable -> std::string {
      return Call<typename Sig::Result, Args>(fn, words, std::make_index_sequence<std::tuple_size_v<Args>>{});
    };
    Add(CommandInfo{std::move(name), std::move(description), std::move(args)}, std::move(invoke));
  }
  // Registers a command that takes no arguments.
  template <typename F>
  void Register(std::string name, std::string description, F&& callback) {
    Register(std::move(name), std::move(description), {}, std::forward<F>(callback));
  }

  bool Unregister(std::string_view name);
  bool Has(std::string_view name) const;
  const CommandInfo* Find(std::string_view name) const;
  // Every command, sorted by name.
  std::vector<CommandInfo> List() const;
  // Names that start with `prefix` (case-insensitive), sorted.
  std::vector<std::string> Complete(std::string_view prefix) const;
  // What Tab makes of a typed line: the command word completed as far as every
  // name that starts with it agrees (a lone match gets a trailing space). A line
  // past its command word, or one nothing matches, comes back unchanged.
  std::string CompleteLine(std::string_view line) const;

  CommandResult Run(std::string_view line);
  // Each line run and its result, oldest first (for the console window).
  const std::vector<std::string>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }
  // Removes every command but "help" (tests).
  void Reset();

  // Splits a line into words; false with a message on an unterminated quote.
  static bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error);

 private:
  struct Command {
    CommandInfo info;
    Invoker invoke;
  };
  void Add(CommandInfo info, Invoker invoke);
  void AddHelp();
  static std::string Key(std::string_view name);

  template <typename Args, size_t... I>
  static void AppendArgs(std::vector<CommandArg>& out, const std::vector<std::string>& names,
                         std::index_sequence<I...>) {
    (out.push_back({I < names.size() ? names[I] : "arg" + std::to_string(I + 1),
                    console_detail::ArgOf<std::tuple_element_t<I, Args>>::type}),
     ...);
  }
  template <typename R, typename Args, typename F, size_t... I>
  static std::string Call(F& fn, const std::vector<std::string>& words, std::index_sequence<I...>) {
    Args values;
    ((console_detail::Parse(words[I], std::get<I>(values)) ? void() : throw console_detail::BadArgument{I}), ...);
    if constexpr (std::is_void_v<R>) {
      std::apply(fn, values);
      return {};
    } else {
      return std::string(std::apply(fn, values));
    }
  }

  std::map<std::string, Command> commands_;  // by lower-case name
  std::vector<std::string> history_;
};

}  // namespace engine

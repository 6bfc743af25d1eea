#pragma once
// Task classes by the name content uses for them: the class name, prefixed by
// its namespace when it has one ("Orvn.ShowMainMenu", "SetBoolVariable").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/flow/ActionTask.h"
#include "engine/flow/ConditionTask.h"

namespace engine::flow {

enum class TaskKind { Action, Condition };

class TaskRegistry {
 public:
  struct Entry {
    std::string name;
    TaskKind kind;
    std::function<std::unique_ptr<Task>()> create;
  };

  // Starts with the engine's own tasks (graph events).
  TaskRegistry();
  TaskRegistry(const TaskRegistry&) = delete;
  TaskRegistry& operator=(const TaskRegistry&) = delete;

  // The registry the game fills at start-up.
  static TaskRegistry& Default();

  template <typename T>
  void Register(std::string name) {
    static_assert(std::is_base_of_v<ActionTask, T> || std::is_base_of_v<ConditionTask, T>,
                  "a task is an ActionTask or a ConditionTask");
    constexpr TaskKind kind = std::is_base_of_v<ActionTask, T> ? TaskKind::Action : TaskKind::Condition;
    Add(Entry{std::move(name), kind, [] { return std::unique_ptr<Task>(std::make_unique<T>()); }});
  }
  // A second registration under a name already taken is a programming error (throws).
  void Add(Entry entry);

  const Entry* Find(std::string_view name) const;
  // Registered names that end in the same class name, for "did you mean" hints.
  std::vector<std::string> Similar(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine::flow

/*
 * Maps task names to factories: registration fills a sorted map, and a lookup hands back an entry
 * whose create function makes a new task. A fresh registry already holds the two graph event
 * tasks, so registering either name again throws.
 */
#include "engine/flow/TaskRegistry.h"

#include <stdexcept>

#include "engine/flow/CheckGraphEvent.h"
#include "engine/flow/SendGraphEvent.h"

namespace engine::flow {

namespace {
std::string_view ShortOf(std::string_view name) {
  auto dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}
}  // namespace

TaskRegistry::TaskRegistry() {
  Register<CheckGraphEvent>("CheckGraphEvent");
  Register<SendGraphEvent>("SendGraphEvent");
}

TaskRegistry& TaskRegistry::Default() {
  static TaskRegistry registry;
  return registry;
}

void TaskRegistry::Add(Entry entry) {
  if (entries_.count(entry.name)) throw std::logic_error("task '" + entry.name + "' registered twice");
  // Copy the name before the next call moves the whole entry, name included, into the map.
  std::string key = entry.name;
  entries_.emplace(std::move(key), std::move(entry));
}

const TaskRegistry::Entry* TaskRegistry::Find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

// Compares only what follows the last dot: asking for "Old.ShowMainMenu" suggests
// "Orvn.ShowMainMenu". The exact name is left out of its own suggestions.
std::vector<std::string> TaskRegistry::Similar(std::string_view name) const {
  std::vector<std::string> out;
  for (auto& [key, e] : entries_)
    if (ShortOf(key) == ShortOf(name) && key != name) out.push_back(key);
  return out;
}

std::vector<std::string> TaskRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [key, e] : entries_) out.push_back(key);
  return out;
}

}  // namespace engine::flow

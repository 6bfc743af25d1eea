#pragma once
// Builds state machines and behaviour trees from content JSON.
//
//   {"type": "fsm", "name": "Main",
//    "variables": {"Level": {"type": "int", "value": 1}},
//    "start": "Menu",
//    "states": [{"name": "Menu",
//                "enter": [{"task": "Orvn.ShowMainMenu", "params": {"Immediate": true}}],
//                "enterInSequence": false, "update": [...], "exit": [...],
//                "subgraph": {...} or "file.json", "final": false,
//                "transitions": [{"to": "Run", "condition": {"task": "TouchInputDown"}},
//                                {"to": "Run", "conditions": [...], "any": true},
//                                {"to": "Next"}]}],
//    "anyState": [{"to": "Dead", "condition": {...}}]}
//
//   {"type": "bt", "name": "Pacing", "repeat": true,
//    "root": {"node": "sequence", "children": [
//              {"task": "IntervalSuccess", "params": {...}},
//              {"node": "wait", "seconds": 2},
//              {"node": "repeat", "times": 3, "child": {...}},
//              {"node": "parallel", "policy": "firstSuccess", "children": [...]},
//              {"node": "selector", "children": [...]},
//              {"node": "inverter", "child": {...}}]}}
//
// A parameter is a value, {"var": name} (a graph variable), {"asset": name} (a
// data asset), or {"value": v}. A condition may carry "invert": true. Anything
// the loader does not know (a task, a parameter, an asset, a variable, a state,
// a field) is refused with one FlowGraphError naming the file, the node and it.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/FlowGraph.h"
#include "engine/flow/IAssetResolver.h"
#include "engine/flow/TaskRegistry.h"

namespace engine::flow {

class FlowGraphLoader {
 public:
  explicit FlowGraphLoader(const TaskRegistry& registry = TaskRegistry::Default(), IAssetResolver* resolver = nullptr)
      : registry_(registry), resolver_(resolver) {}

  std::unique_ptr<FlowGraph> LoadFile(const std::filesystem::path& path) const;
  // `source` names the graph in messages; nested graph files are looked up in `baseDir`.
  std::unique_ptr<FlowGraph> LoadText(std::string_view text, const std::string& source,
                                      const std::filesystem::path& baseDir = {}) const;
  std::unique_ptr<FlowGraph> LoadJson(const nlohmann::json& json, const std::string& source,
                                      const std::filesystem::path& baseDir = {}) const;

 private:
  struct Context;
  std::unique_ptr<FlowGraph> Build(const nlohmann::json& json, Context& context, FlowGraph* parent,
                                   const std::string& node) const;
  void BuildStateMachine(const nlohmann::json& json, Context& context, class StateMachine& fsm) const;
  std::unique_ptr<class BTNode> BuildNode(const nlohmann::json& json, Context& context, FlowGraph& graph,
                                          const std::string& path) const;
  std::unique_ptr<Task> BuildTask(const nlohmann::json& json, Context& context, FlowGraph& graph,
                                  const std::string& node, TaskKind kind) const;
  void DeclareVariables(const nlohmann::json& json, Context& context, Blackboard& blackboard) const;

  const TaskRegistry& registry_;
  IAssetResolver* resolver_;
};

}  // namespace engine::flow

/*
 * Builds a runnable graph from JSON, checking it strictly and throwing FlowGraphError at the first
 * problem. The Load functions narrow file to text to JSON and end in Build, which creates the
 * state machine or behaviour tree, declares its variables and then fills in states or nodes.
 * States with a subgraph call Build again, so nesting is plain recursion, with a Context carrying
 * the file name, base folder and depth. Tasks of both graph types go through BuildTask, which
 * looks them up in the registry and binds their parameters. The order matters: nesting comes
 * before variables, and variables before tasks.
 */
#include "engine/flow/FlowGraphLoader.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/core/FileText.h"
#include "engine/flow/BehaviourTree.h"
#include "engine/flow/FlowGraphError.h"
#include "engine/flow/ParameterBinder.h"
#include "engine/flow/StateMachine.h"

namespace engine::flow {

using nlohmann::json;

// What the recursion needs besides the JSON: the source named in errors, the folder that nested
// file paths are relative to, and how many subgraphs enclose the current one. Each nested file
// gets a Context of its own, while inline subgraphs share their parent's.
struct FlowGraphLoader::Context {
  std::string source;
  std::filesystem::path baseDir;
  int depth = 0;

  [[noreturn]] void Fail(const std::string& node, const std::string& problem) const {
    throw FlowGraphError(source, node, problem);
  }
  // Rejects keys outside the known list, so a misspelt optional field is an error rather than
  // silently ignored. It also establishes that j is an object, which the lookups after it rely on.
  void Fields(const json& j, const std::string& node, std::initializer_list<const char*> known) const {
    if (!j.is_object()) Fail(node, "expected an object, found " + std::string(j.type_name()));
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* k : known) ok |= it.key() == k;
      if (!ok) {
        std::string list;
        for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        Fail(node, "unknown field \"" + it.key() + "\" (expected " + list + ")");
      }
    }
  }
  // An optional field that is absent gives "", but one that is present and empty fails. Callers
  // can therefore read "" as "not given".
  std::string String(const json& j, const char* key, const std::string& node, bool required = true) const {
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) Fail(node, std::string("missing field \"") + key + "\"");
      return {};
    }
    if (!it->is_string() || it->get<std::string>().empty())
      Fail(node, std::string("field \"") + key + "\" must be a non-empty string");
    return it->get<std::string>();
  }
  bool Bool(const json& j, const char* key, const std::string& node) const {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_boolean()) Fail(node, std::string("field \"") + key + "\" must be true or false");
    return it->get<bool>();
  }
  // Returns a pointer into j, valid only while that JSON lives. A null result means the field is
  // absent, which differs from an empty array.
  const json* Array(const json& j, const char* key, const std::string& node) const {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) Fail(node, std::string("field \"") + key + "\" must be an array");
    return &*it;
  }
};

std::unique_ptr<FlowGraph> FlowGraphLoader::LoadFile(const std::filesystem::path& path) const {
  FileText::Result text = FileText::Read(path);
  if (!text.exists) throw FlowGraphError(path.string(), "", "cannot read the file (there is none)");
  if (!text.error.empty()) throw FlowGraphError(path.string(), "", "cannot read the file (" + text.error + ")");
  // Nested graph files named in this file are looked up from its own folder, not from the working
  // directory.
  return LoadText(text.contents, path.string(), path.parent_path());
}

std::unique_ptr<FlowGraph> FlowGraphLoader::LoadText(std::string_view text, const std::string& source,
                                                     const std::filesystem::path& baseDir) const {
  json j;
  std::string error;
  if (!FileText::ParseJson(text, j, error)) throw FlowGraphError(source, "", "malformed JSON: " + error);
  return LoadJson(j, source, baseDir);
}

std::unique_ptr<FlowGraph> FlowGraphLoader::LoadJson(const json& j, const std::string& source,
                                                     const std::filesystem::path& baseDir) const {
  Context context{source, baseDir};
  return Build(j, context, nullptr, "");
}

// An empty node stands for the outermost graph; a nested graph gets the name of the state that
// holds it, and this prefixes its default name and appears in its errors.
std::unique_ptr<FlowGraph> FlowGraphLoader::Build(const json& j, Context& c, FlowGraph* parent,
                                                  const std::string& node) const {
  if (!j.is_object()) c.Fail(node, "a graph must be an object");
  std::string type = c.String(j, "type", node);
  std::unique_ptr<FlowGraph> graph;
  if (type == "fsm") {
    c.Fields(j, node, {"type", "name", "variables", "start", "states", "anyState"});
    graph = std::make_unique<StateMachine>();
  } else if (type == "bt") {
    c.Fields(j, node, {"type", "name", "variables", "root", "repeat"});
    graph = std::make_unique<BehaviourTree>();
  } else {
    c.Fail(node, "unknown graph type \"" + type + "\" (expected \"fsm\" or \"bt\")");
  }
  graph->SetSource(c.source);
  // Must come before DeclareVariables and before any task is bound: it switches the graph to its
  // parent's blackboard and destroys the graph's own, along with whatever was put there.
  if (parent) graph->NestIn(*parent);
  std::string name = c.String(j, "name", node, false);
  // For example, "ai/guard.json" without a name becomes "guard", and an unnamed subgraph in its
  // state "Patrol" becomes "guard/Patrol".
  if (name.empty()) name = parent ? parent->Name() + "/" + node : std::filesystem::path(c.source).stem().string();
  graph->SetName(name);
  // Declared before states and nodes are built, so the binder of each task is given a blackboard
  // that already holds them.
  if (auto it = j.find("variables"); it != j.end()) DeclareVariables(*it, c, graph->blackboard());

  if (type == "fsm") {
    BuildStateMachine(j, c, static_cast<StateMachine&>(*graph));
  } else {
    auto& bt = static_cast<BehaviourTree&>(*graph);
    bt.repeat = c.Bool(j, "repeat", node);
    auto it = j.find("root");
    if (it == j.end()) c.Fail(node, "missing field \"root\"");
    bt.SetRoot(BuildNode(*it, c, bt, node.empty() ? "root" : node + "/root"));
  }
  return graph;
}

void FlowGraphLoader::DeclareVariables(const json& vars, Context& c, Blackboard& blackboard) const {
  if (!vars.is_object()) c.Fail("variables", "\"variables\" must be an object of name: {\"type\": ...}");
  for (auto it = vars.begin(); it != vars.end(); ++it) {
    std::string node = "variable '" + it.key() + "'";
    const json& d = it.value();
    c.Fields(d, node, {"type", "value", "asset"});
    std::string type = c.String(d, "type", node);
    auto* factory = BlackboardTypes::Find(type);
    if (!factory) {
      std::string known;
      for (auto& n : BlackboardTypes::Names()) known += (known.empty() ? "" : ", ") + n;
      c.Fail(node, "unknown variable type \"" + type + "\" (expected one of " + known + ")");
    }
    // The blackboard is shared, so the name may come from an enclosing graph or from another
    // subgraph built earlier. With the same type, the existing variable and its value are kept and
    // this declaration's "value" or "asset" is not even read.
    if (auto* existing = blackboard.Find(it.key())) {
      if (existing->TypeName() != type)
        c.Fail(node, "already declared as " + existing->TypeName() + " by an enclosing graph");
      continue;
    }
    std::string error;
    auto v = (*factory)(it.key(), d, resolver_, error);
    if (!v) c.Fail(node, error);
    blackboard.Insert(std::move(v));
  }
}

// Creates one task, attaches it to the graph and binds its parameters. The node text only serves
// error messages, and the kind is what the place in the graph calls for. Callers downcast the
// result on the strength of the kind comparison made here.
std::unique_ptr<Task> FlowGraphLoader::BuildTask(const json& j, Context& c, FlowGraph& graph, const std::string& node,
                                                 TaskKind kind) const {
  const char* kindName = kind == TaskKind::Action ? "an action" : "a condition";
  // Only conditions accept "invert"; on an action it is reported as an unknown field.
  if (kind == TaskKind::Action) c.Fields(j, node, {"task", "params"});
  else c.Fields(j, node, {"task", "params", "invert"});
  std::string name = c.String(j, "task", node);
  const TaskRegistry::Entry* entry = registry_.Find(name);
  if (!entry) {
    std::string hint;
    // The first suggestion opens the bracket and the message below closes it: names A and B give "
    // (did you mean 'A' or 'B')", and no suggestions leave the message without brackets.
    for (auto& s : registry_.Similar(name)) hint += (hint.empty() ? " (did you mean " : " or ") + ("'" + s + "'");
    c.Fail(node, "unknown task '" + name + "'" + (hint.empty() ? "" : hint + ")"));
  }
  if (entry->kind != kind)
    c.Fail(node, "task '" + name + "' is " + (entry->kind == TaskKind::Action ? "an action" : "a condition") +
                     ", expected " + kindName);
  auto task = entry->create();
  task->Attach(graph, name);
  const json* params = nullptr;
  if (auto it = j.find("params"); it != j.end()) params = &*it;
  ParameterBinder binder(params, graph.blackboard(), resolver_, c.source, node + " (" + name + ")");
  task->Bind(binder);
  // Has to follow Bind, since that is where the task tells the binder which parameters it has.
  binder.CheckAllUsed();
  if (kind == TaskKind::Condition) static_cast<ConditionTask&>(*task).SetInverted(c.Bool(j, "invert", node));
  return task;
}

namespace {
// Moves ownership to a pointer of the derived type without a runtime check. It depends on
// BuildTask having compared the registered kind with the one asked for.
template <typename T>
std::unique_ptr<T> Downcast(std::unique_ptr<Task> t) {
  return std::unique_ptr<T>(static_cast<T*>(t.release()));
}
}  // namespace

void FlowGraphLoader::BuildStateMachine(const json& j, Context& c, StateMachine& fsm) const {
  const std::string graphNode = fsm.parent() ? fsm.Name() : "";
  const json* states = c.Array(j, "states", graphNode);
  if (!states || states->empty()) c.Fail(graphNode, "a state machine needs a non-empty \"states\" array");
  // Names first, so transitions may point forward.
  for (size_t i = 0; i < states->size(); ++i) {
    const json& s = (*states)[i];
    std::string node = "states[" + std::to_string(i) + "]";
    if (!s.is_object()) c.Fail(node, "a state must be an object");
    std::string name = c.String(s, "name", node);
    // Transitions and "start" refer to states by name, so a name has to lead to one state only.
    if (fsm.FindState(name)) c.Fail("state '" + name + "'", "declared twice");
    fsm.AddState(name);
  }
  std::string start = c.String(j, "start", graphNode, false);
  if (!start.empty()) {
    int index = fsm.IndexOf(start);
    if (index < 0) c.Fail(graphNode, "\"start\" names unknown state '" + start + "'");
    fsm.SetStartState(index);
  }

  // Shared by state transitions and the any-state list. Target names become indices here, which is
  // why the states must all have been added already.
  auto transitions = [&](const json& list, const std::string& node, std::vector<Transition>& out, bool needCondition) {
    if (!list.is_array()) c.Fail(node, "transitions must be an array");
    for (size_t i = 0; i < list.size(); ++i) {
      const json& t = list[i];
      std::string tnode = node + "[" + std::to_string(i) + "]";
      c.Fields(t, tnode, {"to", "condition", "conditions", "any"});
      std::string to = c.String(t, "to", tnode);
      Transition tr;
      tr.target = fsm.IndexOf(to);
      if (tr.target < 0) c.Fail(tnode, "transition to unknown state '" + to + "'");
      tr.conditions.any = c.Bool(t, "any", tnode);
      // "condition" and "conditions" may both be given; they end up in one list with the single
      // one first. With neither, the list stays empty, which is accepted for a state's own
      // transitions.
      if (auto it = t.find("condition"); it != t.end())
        tr.conditions.conditions.push_back(
            Downcast<ConditionTask>(BuildTask(*it, c, fsm, tnode + " condition", TaskKind::Condition)));
      if (const json* conds = c.Array(t, "conditions", tnode))
        for (size_t k = 0; k < conds->size(); ++k)
          tr.conditions.conditions.push_back(Downcast<ConditionTask>(BuildTask(
              (*conds)[k], c, fsm, tnode + " conditions[" + std::to_string(k) + "]", TaskKind::Condition)));
      if (needCondition && tr.conditions.empty()) c.Fail(tnode, "an \"any state\" transition needs a condition");
      out.push_back(std::move(tr));
    }
  };
  auto actions = [&](const json& s, const char* key, const std::string& node,
                     std::vector<std::unique_ptr<ActionTask>>& out) {
    const json* list = c.Array(s, key, node);
    if (!list) return;
    for (size_t k = 0; k < list->size(); ++k)
      out.push_back(Downcast<ActionTask>(BuildTask((*list)[k], c, fsm,
                                                   node + " " + key + "[" + std::to_string(k) + "]",
                                                   TaskKind::Action)));
  };

  // The second pass fills in the states added above. It pairs JSON entry i with fsm.states()[i],
  // so the first pass must add exactly one state per entry, in order.
  for (size_t i = 0; i < states->size(); ++i) {
    const json& s = (*states)[i];
    State& state = *fsm.states()[i];
    std::string node = "state '" + state.name + "'";
    c.Fields(s, node, {"name", "enter", "enterInSequence", "update", "exit", "subgraph", "final", "transitions"});
    actions(s, "enter", node, state.enter);
    state.enterInSequence = c.Bool(s, "enterInSequence", node);
    actions(s, "update", node, state.update);
    actions(s, "exit", node, state.exit);
    state.final = c.Bool(s, "final", node);
    if (auto it = s.find("subgraph"); it != s.end()) {
      // Stops a file that includes itself from recursing until the stack runs out. The outermost
      // graph has depth 0, so 16 levels below it are accepted and a subgraph inside the sixteenth
      // fails.
      if (c.depth >= 16) c.Fail(node, "nested graphs go deeper than 16 levels (a graph that contains itself?)");
      ++c.depth;
      if (it->is_string()) {
        auto path = c.baseDir / it->get<std::string>();
        FileText::Result text = FileText::Read(path);
        if (!text.exists || !text.error.empty())
          c.Fail(node, "cannot read nested graph file '" + it->get<std::string>() + "'" +
                           (text.error.empty() ? "" : " (" + text.error + ")"));
        json sub;
        std::string error;
        if (!FileText::ParseJson(text.contents, sub, error))
          c.Fail(node, "nested graph file '" + it->get<std::string>() + "': malformed JSON: " + error);
        // Errors inside the nested file now name that file, and its own relative paths start from
        // its folder. The depth is passed on so that the limit counts across files.
        Context inner{path.string(), path.parent_path(), c.depth};
        state.subgraph = Build(sub, inner, &fsm, state.name);
      } else {
        state.subgraph = Build(*it, c, &fsm, state.name);
      }
      // Depth measures nesting, not the number of subgraphs, so the next state starts again from
      // this graph's level.
      --c.depth;
    }
    if (auto it = s.find("transitions"); it != s.end()) transitions(*it, node + " transitions", state.transitions, false);
  }
  if (auto it = j.find("anyState"); it != j.end()) transitions(*it, "anyState", fsm.anyState(), true);
}

// Builds a tree node and, recursively, everything below it. An object with "task" is a leaf
// holding an action or condition; otherwise "node" names a built-in type. The path grows on the
// way down to locate errors.
std::unique_ptr<BTNode> FlowGraphLoader::BuildNode(const json& j, Context& c, FlowGraph& graph,
                                                   const std::string& path) const {
  if (!j.is_object()) c.Fail(path, "a tree node must be an object");
  if (j.contains("task")) {
    std::string name = c.String(j, "task", path);
    const TaskRegistry::Entry* entry = registry_.Find(name);
    // An unknown name is treated as an action just to reach BuildTask, which reports it with
    // suggestions.
    TaskKind kind = entry ? entry->kind : TaskKind::Action;
    if (kind == TaskKind::Action) {
      auto node = std::make_unique<BTAction>();
      node->task = Downcast<ActionTask>(BuildTask(j, c, graph, path, kind));
      // Task leaves are labelled with the task's name; BuildTask refuses a "name" field on them.
      node->name = name;
      return node;
    }
    auto node = std::make_unique<BTCondition>();
    node->task = Downcast<ConditionTask>(BuildTask(j, c, graph, path, kind));
    node->name = name;
    return node;
  }
  std::string type = c.String(j, "node", path);
  // Child 1 of a root sequence has the path "root/sequence[1]", and if it is a selector its own
  // errors say "root/sequence[1]/selector". A decorator's only child gets no index.
  std::string here = path + "/" + type;
  auto children = [&](BTComposite& node) {
    const json* list = c.Array(j, "children", here);
    if (!list) c.Fail(here, "missing field \"children\"");
    for (size_t i = 0; i < list->size(); ++i)
      node.children.push_back(BuildNode((*list)[i], c, graph, here + "[" + std::to_string(i) + "]"));
  };
  auto child = [&](BTDecorator& node) {
    auto it = j.find("child");
    if (it == j.end()) c.Fail(here, "missing field \"child\"");
    node.child = BuildNode(*it, c, graph, here);
  };
  // Reads straight from the node object, as built-in nodes have no "params". Unknown keys are
  // caught by the Fields call in each branch, so CheckAllUsed is not needed here.
  ParameterBinder binder(&j, graph.blackboard(), resolver_, c.source, here);
  std::unique_ptr<BTNode> node;
  if (type == "sequence" || type == "selector") {
    c.Fields(j, here, {"node", "name", "children"});
    std::unique_ptr<BTComposite> comp;
    if (type == "sequence") comp = std::make_unique<BTSequence>();
    else comp = std::make_unique<BTSelector>();
    // Filled while the pointer still has the composite type, before it is moved into the plain
    // BTNode pointer.
    children(*comp);
    node = std::move(comp);
  } else if (type == "parallel") {
    c.Fields(j, here, {"node", "name", "children", "policy"});
    auto par = std::make_unique<BTParallel>();
    binder.Enum("policy", par->policy, {"firstFailure", "firstSuccess", "firstResult"});
    children(*par);
    node = std::move(par);
  } else if (type == "inverter") {
    c.Fields(j, here, {"node", "name", "child"});
    auto inv = std::make_unique<BTInverter>();
    child(*inv);
    node = std::move(inv);
  } else if (type == "repeat") {
    c.Fields(j, here, {"node", "name", "child", "times", "until"});
    auto rep = std::make_unique<BTRepeat>();
    // Both fields set the mode, so with both present "until" would silently override the count.
    // With neither, the node keeps its default mode.
    if (j.contains("times") && j.contains("until")) c.Fail(here, "give \"times\" or \"until\", not both");
    if (j.contains("times")) {
      rep->mode = RepeatMode::Times;
      binder("times", rep->times);
    }
    if (j.contains("until")) {
      RepeatMode until = RepeatMode::Forever;
      binder.Enum("until", until, {"times", "success", "failure"});
      // "times" is among the names given to Enum but makes no sense as a stopping result; a count
      // is written in the "times" field instead.
      if (until == RepeatMode::Times) c.Fail(here, "\"until\" expects \"success\" or \"failure\"");
      rep->mode = until;
    }
    child(*rep);
    node = std::move(rep);
  } else if (type == "wait") {
    c.Fields(j, here, {"node", "name", "seconds"});
    auto wait = std::make_unique<BTWait>();
    binder("seconds", wait->seconds);
    node = std::move(wait);
  } else {
    c.Fail(here, "unknown node \"" + type +
                     "\" (expected sequence, selector, parallel, repeat, inverter, wait, or a \"task\")");
  }
  // Fail does not return, so an unknown type never gets here and node is set. Without a "name" the
  // label is the type, such as "sequence".
  node->name = j.contains("name") ? c.String(j, "name", here) : type;
  return node;
}

}  // namespace engine::flow

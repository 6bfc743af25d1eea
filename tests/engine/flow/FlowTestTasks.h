#pragma once
// Small tasks that record what the graph asks of them, for the flow tests.
#include <string>
#include <vector>

#include "engine/flow/ActionTask.h"
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/flow/ParameterBinder.h"
#include "engine/flow/TaskRegistry.h"

namespace flowtest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Logs "tag.Execute" / "tag.Update" / "tag.Stop"; ends after `frames` updates (0: at once, -1: never).
class Note final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override {
    b("tag", tag);
    b("frames", frames);
    b("success", success);
  }
  std::string Label() const override { return "Note " + tag.Get(); }
  engine::flow::GraphParameter<std::string> tag = std::string("note");
  engine::flow::GraphParameter<int> frames = 0;
  engine::flow::GraphParameter<bool> success = true;

 protected:
  void OnExecute() override {
    Journal().push_back(tag.Get() + ".Execute");
    updates_ = 0;
    if (frames.Get() == 0) EndAction(success.Get());
  }
  void OnUpdate() override {
    if (frames.Get() <= 0) return;
    Journal().push_back(tag.Get() + ".Update");
    if (++updates_ >= frames.Get()) EndAction(success.Get());
  }
  void OnStop() override { Journal().push_back(tag.Get() + (interrupted() ? ".Interrupted" : ".Stop")); }

 private:
  int updates_ = 0;
};

// Logs "tag.Execute" and runs until someone outside the graph ends it (a callback would).
class Awaits final : public engine::flow::ActionTask {
 public:
  static std::vector<Awaits*>& Running() {
    static std::vector<Awaits*> running;
    return running;
  }
  void Bind(engine::flow::ParameterBinder& b) override { b("tag", tag); }
  engine::flow::GraphParameter<std::string> tag = std::string("awaits");
  void Finish() { EndAction(true); }

 protected:
  void OnExecute() override {
    Journal().push_back(tag.Get() + ".Execute");
    Running().push_back(this);
  }
  void OnStop() override { std::erase(Running(), this); }
};

// True while the bool variable it reads is true.
class IsSet final : public engine::flow::ConditionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override { b("value", value); }
  engine::flow::GraphParameter<bool> value;

 protected:
  bool OnCheck() override { return value.Get(); }
};

inline void RegisterTestTasks(engine::flow::TaskRegistry& r) {
  r.Register<Note>("Test.Note");
  r.Register<Awaits>("Test.Awaits");
  r.Register<IsSet>("IsSet");
}

}  // namespace flowtest

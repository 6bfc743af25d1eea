#pragma once
// Runs a flow graph on a scene object: started with the component (Start) and
// whenever it is enabled again, ticked in its Update, stopped when it is disabled. The object is the agent of
// the graph's tasks.
#include <memory>
#include <string_view>

#include "engine/flow/FlowGraph.h"
#include "engine/scene/Component.h"

namespace engine::flow {

class FlowGraphOwner : public Component {
 public:
  FlowGraphOwner() = default;
  explicit FlowGraphOwner(std::unique_ptr<FlowGraph> graph) { SetGraph(std::move(graph)); }

  // Replaces the graph (stopping the old one); starts it when the owner is live.
  void SetGraph(std::unique_ptr<FlowGraph> graph);
  FlowGraph* graph() const { return graph_.get(); }

  void SendEvent(std::string_view name) {
    if (graph_) graph_->SendEvent(name);
  }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "FlowGraphOwner"; }

 private:
  std::unique_ptr<FlowGraph> graph_;
};

}  // namespace engine::flow

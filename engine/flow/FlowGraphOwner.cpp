#include "engine/flow/FlowGraphOwner.h"

#include "engine/scene/GameObject.h"

namespace engine::flow {

void FlowGraphOwner::SetGraph(std::unique_ptr<FlowGraph> graph) {
  if (graph_) graph_->Stop();
  graph_ = std::move(graph);
  if (graph_ && isActiveAndEnabled() && started()) {
    graph_->SetAgent(&gameObject());
    graph_->Start();
  }
}

void FlowGraphOwner::Start() {
  if (!graph_) return;
  graph_->SetAgent(&gameObject());
  graph_->Start();
}

void FlowGraphOwner::OnEnable() {
  // The first run waits for Start, so the graph's first tasks find the scene whole.
  if (!graph_ || !started()) return;
  graph_->SetAgent(&gameObject());
  graph_->Start();
}

void FlowGraphOwner::Update() {
  if (graph_) graph_->Tick();
}

void FlowGraphOwner::OnDisable() {
  if (graph_) graph_->Stop();
}

void FlowGraphOwner::OnDestroy() {
  if (graph_) graph_->Stop();
}

}  // namespace engine::flow

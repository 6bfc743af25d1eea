#pragma once
// The one error a graph that cannot be built stops start-up with. Its message
// names the graph's file, the node and the name that was wrong.
#include <stdexcept>
#include <string>

namespace engine::flow {

class FlowGraphError : public std::runtime_error {
 public:
  FlowGraphError(std::string graph, std::string node, std::string problem)
      : std::runtime_error(Compose(graph, node, problem)),
        graph_(std::move(graph)), node_(std::move(node)), problem_(std::move(problem)) {}

  const std::string& graph() const { return graph_; }
  const std::string& node() const { return node_; }
  const std::string& problem() const { return problem_; }

 private:
  static std::string Compose(const std::string& graph, const std::string& node, const std::string& problem) {
    std::string m = "flow graph " + graph;
    if (!node.empty()) m += ", node " + node;
    return m + ": " + problem;
  }
  std::string graph_, node_, problem_;
};

}  // namespace engine::flow

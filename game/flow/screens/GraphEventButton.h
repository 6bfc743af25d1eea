#pragma once
// A button that tells a flow graph the player pressed it: each click sends the
// named graph event (the menu's play button sends "Play", the level-complete
// panel's continue button "Continue").
#include <string>

#include "engine/flow/FlowGraphOwner.h"
#include "engine/scene/Component.h"

namespace Orvn {

class GraphEventButton final : public engine::Component {
 public:
  engine::Ref<engine::flow::FlowGraphOwner> graph;
  std::string eventName;

  void Awake() override;
  std::string TypeName() const override { return "GraphEventButton"; }
};

}  // namespace Orvn

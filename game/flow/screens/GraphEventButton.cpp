/*
 * Forwards clicks on the button beside it to a flow graph as a named event.
 */
#include "game/flow/screens/GraphEventButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Orvn {

void GraphEventButton::Awake() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!button) {
    LogWarning("has no button to listen to");
    return;
  }
  engine::Ref<GraphEventButton> self(this);
  button->onClick.Add([self] {
    GraphEventButton* b = self.Get();
    if (!b) return;
    // Graph and name are read at click time, so both may be set after Awake.
    if (engine::flow::FlowGraphOwner* owner = b->graph.Get()) owner->SendEvent(b->eventName);
  });
}

}  // namespace Orvn

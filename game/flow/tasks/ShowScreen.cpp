/*
 * Reads its parameters afresh on each run and hands them to the UI root in a single call, so the
 * task never spans frames.
 */
#include "game/flow/tasks/ShowScreen.h"

#include "engine/flow/ParameterBinder.h"
#include "game/flow/tasks/ScreenRoot.h"

namespace Orvn {

void ShowScreen::Bind(engine::flow::ParameterBinder& b) {
  b("screenName", screenName);
  b("categoryName", categoryName);
  b("Immediate", Immediate);
}

void ShowScreen::OnExecute() {
  const std::string name = screenName.Get();
  const std::string category = categoryName.Get().empty() ? std::string("Screens") : categoryName.Get();
  engine::UIRoot* root = ScreenRootOf(*this);
  if (!root) {
    LogWarning("no UI root to show " + name + " on");
  } else if (!root->ShowElement(name, category, {.immediate = Immediate.Get(), .addToHistory = false, .hideAllOthers = false})) {
    LogWarning("there is no screen " + name + " of category " + category);
  }
  // Reached on all three paths, so neither warning can hold up the graph.
  EndAction(true);
}

}  // namespace Orvn

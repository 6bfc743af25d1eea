#pragma once
// The main menu's view: the seasonal event's progress panel pops in once the
// menu has finished showing, and only while the event runs.
#include "engine/scene/Transform.h"
#include "game/core/BaseReference.h"
#include "game/flow/screens/UiElementViewInterface.h"

namespace Orvn {

class MainMenuView : public UiElementViewInterface {
 public:
  static constexpr float kPopSeconds = 0.3f;

  engine::Ref<engine::Transform> eventProgressPanel;
  BaseReference<bool> eventIsActive{false};

  bool TestShowEventProgressPanel() const { return eventIsActive.Value(); }
  void ShowEventProgressPanel();

  void OnShowStart() override;
  void OnShowEnd() override;
  std::string TypeName() const override { return "MainMenuView"; }
};

}  // namespace Orvn

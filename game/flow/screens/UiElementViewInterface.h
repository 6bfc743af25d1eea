#pragma once
// The base of the game's panel views: it forwards the panel's show and hide
// animation events to bound callbacks and to its own hooks, and runs a one-shot
// callback when a show it asked for has finished.
#include <functional>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIElement.h"

namespace Orvn {

class UiElementViewInterface : public engine::Component {
 public:
  // The panel on the same object, taken when created.
  engine::Ref<engine::UIElement> UiElement;
  engine::BoundCallbacks<> onShowStart;
  engine::BoundCallbacks<> onShowEnd;
  engine::BoundCallbacks<> onHideStart;
  engine::BoundCallbacks<> onHideEnd;
  // Runs once, at the end of the next show animation; a newer Show replaces it.
  std::function<void()> showCallback;

  // Shows the panel by its name and category through its UI root.
  virtual void Show(std::function<void()> callback);
  virtual void Hide();

  virtual void OnShowStart() {}
  virtual void OnShowEnd() {}
  virtual void OnHideStart() {}
  virtual void OnHideEnd() {}

  void Awake() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "UiElementViewInterface"; }

 private:
  engine::UIElement* Panel();
  void ShowStarted();
  void ShowEnded();
  void HideStarted();
  void HideEnded();
  int tokens_[4] = {0, 0, 0, 0};
};

}  // namespace Orvn

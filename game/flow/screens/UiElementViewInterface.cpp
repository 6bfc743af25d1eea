/*
 * Links a view component to the UIElement on its own object. Awake subscribes to the panel's four
 * animation events, and each handler passes the event to the bound callbacks and then to the
 * virtual hook. Show and Hide only ask for the change; the rest follows when the panel reports
 * back.
 */
#include "game/flow/screens/UiElementViewInterface.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace Orvn {

void UiElementViewInterface::Awake() {
  UiElement = gameObject().GetComponent<engine::UIElement>();
  engine::UIElement* e = UiElement.Get();
  if (!e) return;
  // The handlers capture a bare this, so the tokens are kept for OnDestroy to remove them; a panel
  // outliving the view would otherwise call into a destroyed object.
  tokens_[0] = e->onShowStart.Add([this] { ShowStarted(); });
  tokens_[1] = e->onShowEnd.Add([this] { ShowEnded(); });
  tokens_[2] = e->onHideStart.Add([this] { HideStarted(); });
  tokens_[3] = e->onHideEnd.Add([this] { HideEnded(); });
}

void UiElementViewInterface::OnDestroy() {
  if (engine::UIElement* e = UiElement.Get()) {
    e->onShowStart.Remove(tokens_[0]);
    e->onShowEnd.Remove(tokens_[1]);
    e->onHideStart.Remove(tokens_[2]);
    e->onHideEnd.Remove(tokens_[3]);
  }
}

engine::UIElement* UiElementViewInterface::Panel() {
  // A hidden panel's view has not woken yet when it is first asked to show.
  if (!UiElement) UiElement = gameObject().GetComponent<engine::UIElement>();
  return UiElement.Get();
}

void UiElementViewInterface::Show(std::function<void()> callback) {
  // Kept before showing: a panel that is already visible reports its show end at once.
  showCallback = std::move(callback);
  engine::UIElement* e = Panel();
  if (!e) return;
  // The nearest root above is preferred, then the main one; with neither, the panel shows itself
  // directly.
  engine::UIRoot* root = gameObject().GetComponentInParent<engine::UIRoot>();
  if (!root) root = engine::UIRoot::Main();
  if (root) root->ShowElement(e->Name(), e->category);
  else e->Show();
}

void UiElementViewInterface::Hide() {
  engine::UIElement* e = Panel();
  if (!e) return;
  engine::UIRoot* root = gameObject().GetComponentInParent<engine::UIRoot>();
  if (!root) root = engine::UIRoot::Main();
  if (root) root->HideElement(e->Name(), e->category);
  else e->Hide();
}

void UiElementViewInterface::ShowStarted() {
  if (onShowStart) onShowStart.Invoke();
  OnShowStart();
}

void UiElementViewInterface::ShowEnded() {
  if (onShowEnd) onShowEnd.Invoke();
  // The callback is taken out before it runs, so it runs once and may itself call Show with a new
  // callback without that one being cleared.
  if (std::function<void()> callback = std::exchange(showCallback, nullptr)) callback();
  OnShowEnd();
}

void UiElementViewInterface::HideStarted() {
  if (onHideStart) onHideStart.Invoke();
  OnHideStart();
}

void UiElementViewInterface::HideEnded() {
  if (onHideEnd) onHideEnd.Invoke();
  OnHideEnd();
}

}  // namespace Orvn

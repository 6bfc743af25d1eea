/*
 * Opens, times and closes one pop-up. UIRoot calls Open; Close or OnDestroy ends it and reports
 * back through NotificationClosed so the queue can move on.
 */
#include "engine/ui/UINotification.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"

namespace engine {

void UINotification::Open() {
  state_ = NotificationState::Open;
  elapsed_ = 0.0f;
  if (Transform* t = transform().Find("Title"))
    if (Label* l = t->gameObject().GetComponent<Label>()) l->SetText(title);
  if (Transform* t = transform().Find("Message"))
    if (Label* l = t->gameObject().GetComponent<Label>()) l->SetText(message);
  transform().SetAsLastSibling();  // drawn above everything opened before
  gameObject().SetActive(true);
  onShown.Invoke();
}

void UINotification::Close() {
  if (state_ == NotificationState::Closed) return;
  // Marked closed before any listener runs, so a nested Close or the later OnDestroy returns early
  // and onHidden is raised once.
  state_ = NotificationState::Closed;
  onHidden.Invoke();
  if (!gameObject().IsDestroying()) scene().Destroy(gameObject());
  if (UIRoot* root = root_.Get()) root->NotificationClosed(*this);
}

void UINotification::Update() {
  if (state_ != NotificationState::Open || duration <= 0.0f) return;
  elapsed_ += Time::unscaledDeltaTime();
  if (elapsed_ >= duration) Close();
}

// Covers destruction without Close, including that of a notification still pending.
void UINotification::OnDestroy() {
  if (state_ == NotificationState::Closed) return;
  state_ = NotificationState::Closed;
  onHidden.Invoke();
  if (UIRoot* root = root_.Get()) root->NotificationClosed(*this);
}

}  // namespace engine

/*
 * Puts the template up on the UI root and leaves the task running until the onHidden handler ends
 * it, or until OnStop unsubscribes first.
 */
#include "game/flow/tasks/ShowNotification.h"

#include "engine/flow/ParameterBinder.h"
#include "game/flow/tasks/ScreenRoot.h"

void ShowNotification::Bind(engine::flow::ParameterBinder& b) { b("notificationPrefab", notificationPrefab); }

void ShowNotification::OnExecute() {
  engine::Prefab* prefab = notificationPrefab.Get();
  engine::UIRoot* root = Orvn::ScreenRootOf(*this);
  if (!prefab || !root) {
    // With both missing, the template is the one reported.
    LogWarning(prefab ? "no UI root" : "no notification template");
    EndAction(true);
    return;
  }
  engine::UINotification& n = root->ShowNotification(*prefab, {.duration = 0.0f, .queued = true});
  shown_ = engine::Ref<engine::UINotification>(&n);
  token_ = n.onHidden.Add([this] {
    shown_.Reset();
    if (IsRunning()) EndAction(true);
  });
}

// Stopped first: it stops listening; the notification stays up.
void ShowNotification::OnStop() {
  // The handler captures this, so it must not stay subscribed once the task may be gone. After a
  // hide, shown_ is already empty and nothing is removed.
  if (engine::UINotification* n = shown_.Get()) n->onHidden.Remove(token_);
  shown_.Reset();
}

#pragma once
// A pop-up made from a template, shown through UIRoot::ShowNotification.
//
// When it opens, its title and message are written into the labels of its
// children named "Title" and "Message" (when the template has them). With a
// duration it closes itself after that many seconds of unscaled time; without
// one it stays until Close (usually bound to a button of the template).
// Closing raises onHidden and destroys the object; a notification destroyed
// any other way also raises onHidden, so whoever waits for it goes on.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class UIRoot;

enum class NotificationState { Pending, Open, Closed };

struct NotificationOptions {
  std::string title;
  std::string message;
  // Seconds it stays open; 0 keeps it until closed.
  float duration = 0.0f;
  // Queued notifications open one at a time, each when no other notification
  // is open; the others open at once, on top.
  bool queued = true;
};

class UINotification : public Component {
 public:
  std::string title;
  std::string message;
  float duration = 0.0f;
  bool queued = true;

  UIEvent<> onShown;
  UIEvent<> onHidden;

  NotificationState state() const { return state_; }
  bool IsOpen() const { return state_ == NotificationState::Open; }
  // Seconds it has been open.
  float elapsed() const { return elapsed_; }
  void Close();

  void Update() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "UINotification"; }

 private:
  friend class UIRoot;
  void Open();
  Ref<UIRoot> root_;
  NotificationState state_ = NotificationState::Pending;
  float elapsed_ = 0.0f;
};

}  // namespace engine

#pragma once
// The unlock parts of the level-complete panel: the row of features (a horizontal
// list, hidden until a level unlocks one) and the "Next unlock in ..." line.
#include "engine/scene/GameObject.h"

namespace Orvn {

class NextUnlockView;
class UnlockNotifications;

struct UnlockParts {
  UnlockNotifications* notifications = nullptr;
  NextUnlockView* nextUnlock = nullptr;
};

class UnlockLayouts {
 public:
  static constexpr const char* kUnlockRow = "UnlockNotifications";
  static constexpr const char* kNextUnlock = "NextUnlock";
  // `panel` carries the notifications (the panel asks it for them); `box` holds the row and the line.
  static UnlockParts Build(engine::GameObject& panel, engine::GameObject& box);
};

}  // namespace Orvn

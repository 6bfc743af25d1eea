/*
 * Polls two level references and keeps a button object's active state in step with them.
 */
#pragma once
// Shows the menu's tournament button from the unlock level on.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class TournamentUnlockGate final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> button;
  BaseReference<int> currentLevel{1};
  BaseReference<int> unlockLevel{1};

  // Belongs on an object other than the button, since hiding the button would stop its own
  // updates.
  void Update() override {
    if (engine::GameObject* b = button.Get()) {
      // Reaching the level is enough: 3 against 3 opens, 2 against 3 hides.
      const bool open = currentLevel.Value() >= unlockLevel.Value();
      if (b->activeSelf() != open) b->SetActive(open);
    }
  }
  std::string TypeName() const override { return "TournamentUnlockGate"; }
};

}  // namespace Orvn

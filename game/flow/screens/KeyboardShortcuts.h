#pragma once
// The desk keyboard's two screen keys, read once a frame on the canvas:
//   Confirm (Space, Enter): presses the main button of what is on top (the privacy
//            notice's Accept, Resume, the settings' OK, Revive, Retry, Continue, Play).
//   Back (Escape): in a run, pauses; on the pause screen, resumes; on another screen,
//            closes the top closable panel (ClosablePanel: settings, pop-ups, rooms,
//            the shop), declines the revive, leaves a failed level for home, else the
//            navigation history's Back.
// Steering keys are the hero's input (CharacterPlayerInput); a revived hero waiting for
// a touch also rides on at Confirm (TouchBegan).
#include <string>

#include "engine/scene/Component.h"
#include "game/flow/screens/ShowPauseMenu.h"

namespace Orvn {

class KeyboardShortcuts final : public engine::Component {
 public:
  engine::Ref<ShowPauseMenu> pause;

  // What the keys do; true when something answered.
  bool Confirm();
  bool Back();

  void Update() override;
  std::string TypeName() const override { return "KeyboardShortcuts"; }

 private:
  bool PressFirstShown(std::initializer_list<const char*> names);
};

}  // namespace Orvn

#pragma once
// What the debug commands read from the game settings: the interface camera's layer
// masks for hiding the interface and for showing it again.
#include "engine/assets/FieldReader.h"

namespace Orvn {

struct DebugCommandsSettings {
  // Bit n = layer n of the interface tree; 0 hides every screen.
  int hideUiMask = 0;
  int uiCameraDefaultMask = ~0;
  int HideUiMask() const { return hideUiMask; }
  int UiCameraDefaultMask() const { return uiCameraDefaultMask; }
  void Read(engine::FieldReader& r) {
    r.Optional("hideUiMask", hideUiMask);
    r.Optional("uiCameraDefaultMask", uiCameraDefaultMask);
  }
};

}  // namespace Orvn

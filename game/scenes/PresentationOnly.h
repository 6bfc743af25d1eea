#pragma once
// The systems a run without a renderer (sim, and the other headless commands) leaves out:
// work whose every output only the picture reads. Each is listed here, in one place, with
// the reason; gameplay code never reads what they compute, and a test holds a headless
// run's results identical with them on and off. `play` and `shot` run everything.
//
// Not listed, as they have no work of their own per frame: world texts (the front end draws
// their labels) and particles (the game has none apart from the trails). The screens' show
// and hide animations stay on: the flow waits for them and the claimed gems fly to their
// counter before they are paid.
//
// The image effects (the colour filter, the blur behind pop-ups) have no per-frame work either:
// the front end runs their passes as it draws, so a run that draws nothing never does.
//
// Switching presentation off (engine::Presentation::SetOn(false)) skips their per-step and
// per-frame calls; MarkPresentationOnlySystems must run before the scenes are built (the
// bootstrap does it).
#include <span>
#include <string_view>

namespace Orvn {

struct PresentationOnlySystem {
  std::string_view name;  // the component type
  std::string_view why;   // why nothing but the picture reads it
  void (*mark)();         // marks the type as presentation-only
};

std::span<const PresentationOnlySystem> PresentationOnlySystems();

// Marks every listed type (once is enough; again is harmless).
void MarkPresentationOnlySystems();

}  // namespace Orvn

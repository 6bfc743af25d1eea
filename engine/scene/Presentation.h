#pragma once
// Presentation-only work: components whose every output only the picture reads (the camera
// rig, the body's pose, trails, ...). A run without a renderer switches presentation off:
// the per-step and per-frame calls of those components are skipped. They are still created,
// woken, enabled and started, so switching presentation on again finds them in place.
//
// Which types are presentation-only the game decides, in one list with the reason for each
// (game/scenes/PresentationOnly); a type is marked before its first component is added.
// Gameplay never reads what they compute, so a run gives the same result either way.
namespace engine {

class Presentation {
 public:
  static bool IsOn() { return on_; }
  static void SetOn(bool on) { on_ = on; }

  template <typename T>
  static void Mark() {
    Marked<T>() = true;
  }
  template <typename T>
  static bool IsMarked() {
    return Marked<T>();
  }

 private:
  template <typename T>
  static bool& Marked() {
    static bool marked = false;
    return marked;
  }
  static inline bool on_ = true;
};

}  // namespace engine

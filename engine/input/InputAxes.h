#pragma once
// Named input axes (-1..1), as desk-testing aids read a keyboard: "Horizontal",
// "Vertical". Whoever owns the device (front/, a bot, a test) writes them; an axis
// nobody wrote reads 0.
#include <string>
#include <string_view>

namespace engine {

class InputAxes {
 public:
  static float GetAxis(std::string_view name);
  // Clamped to -1..1.
  static void SetAxis(std::string_view name, float value);
  static void Reset();
};

}  // namespace engine

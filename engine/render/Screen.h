#pragma once
// The screen the game is shown on, in pixels. front/ sets it from the window;
// headless runs keep the portrait phone default or set their own.
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 160.0f;

  static int width();
  static int height();
  // Dots per inch; 0 when unknown.
  static float dpi();
  // Sizes below one pixel are raised to one, so aspect ratios stay finite.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace engine

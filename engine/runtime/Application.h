#pragma once
// What the app as a whole is set to: the frame rate it aims for and the
// platform it was built for. front/ paces its window loop by the target.
#include <string_view>

namespace engine {

class Application {
 public:
  static constexpr int kDefaultTargetFrameRate = 30;

  static int targetFrameRate();
  // Values below 1 stand for "as fast as the display allows" (-1).
  static void SetTargetFrameRate(int framesPerSecond);
  // The build targets phones running Android; desktop runs stand in for it.
  static bool IsAndroid() { return true; }
  static void Reset();
};

}  // namespace engine

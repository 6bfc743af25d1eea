#pragma once
// Saving what the screen shows to a picture file. The engine draws nothing, so the
// front end that does installs the backend; with none, a capture writes nothing,
// says so in the log and reports failure.
#include <string>

namespace engine {

class ScreenCaptureBackend {
 public:
  virtual ~ScreenCaptureBackend() = default;
  // Writes the current frame as a PNG at `path`; false when it could not.
  virtual bool Capture(const std::string& path) = 0;
};

class ScreenCapture {
 public:
  // False when nothing was written (no backend, or the backend failed).
  static bool CaptureScreenshot(const std::string& path);
  // nullptr removes the backend; the caller keeps ownership.
  static void SetBackend(ScreenCaptureBackend* backend);
  static ScreenCaptureBackend* Backend();
};

}  // namespace engine

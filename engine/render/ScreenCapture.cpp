/*
 * Passes a capture request on to the single installed backend, which is held as a raw pointer, so
 * it must be replaced or set to nullptr before the backend is destroyed.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
ScreenCaptureBackend*& Installed() {
  static ScreenCaptureBackend* backend = nullptr;
  return backend;
}
}  // namespace

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  if (!Installed()) {
    Log::Warning(Log::Line("ScreenCapture", "nothing draws the screen here, so " + path + " was not written"));
    return false;
  }
  return Installed()->Capture(path);
}

void ScreenCapture::SetBackend(ScreenCaptureBackend* backend) { Installed() = backend; }

ScreenCaptureBackend* ScreenCapture::Backend() { return Installed(); }

}  // namespace engine

#pragma once
// The game in a window: pumps SDL events (the mouse is the finger: a press and drag
// is a touch, a click presses buttons), steps the runtime by the real frame time,
// draws the scene through the main camera and the UI tree over it, plays sound,
// and toggles the debug console with the backquote key. While it exists, the
// game's screen captures (engine::ScreenCapture) are pictures of its window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "engine/runtime/Runtime.h"
#include "front/platform/Window.h"

struct ImFont;
struct ImGuiInputTextCallbackData;

namespace front {

class SceneRenderer;
class UIDrawer;
class ItemIcons;
class ImageEffects;
class SdlAudioBackend;
struct ViewCamera;

struct FrontOptions {
  WindowOptions window;
  bool sound = true;
};

class FrontApp {
 public:
  // Throws std::runtime_error when the window or GL cannot start.
  FrontApp(engine::Runtime& runtime, const FrontOptions& options);
  ~FrontApp();
  FrontApp(const FrontApp&) = delete;
  FrontApp& operator=(const FrontApp&) = delete;

  // Runs until the window closes; returns the exit code.
  int Run();
  // Draws one frame of what the runtime holds now (no stepping, no events).
  void DrawFrame();
  // DrawFrame, then writes it to a PNG.
  bool SaveShot(const std::string& path);
  Window& window() { return *window_; }
  bool consoleOpen = false;
  // Opens the debug console with these lines run, each shown in its log (pictures of it).
  void OpenConsoleWith(const std::vector<std::string>& lines);
  // The player is told once when progress could not be saved (the first failure).
  bool saveNoticeShown() const { return saveNoticeShown_; }

 private:
  bool PumpEvents();
  void DrawSaveNotice();
  void DrawConsole();
  ViewCamera CurrentCamera() const;

  struct WindowCapture final : engine::ScreenCaptureBackend {
    FrontApp* app = nullptr;
    bool Capture(const std::string& path) override { return app->SaveShot(path); }
  };

  engine::Runtime& runtime_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UIDrawer> ui_;
  std::unique_ptr<ItemIcons> icons_;
  std::unique_ptr<ImageEffects> effects_;
  std::unique_ptr<SdlAudioBackend> audio_;
  ImFont* font_ = nullptr;
  bool mouseDown_ = false;
  bool saveNoticeShown_ = false;
  bool saveNoticeOpen_ = false;
  std::string consoleInput_;
  std::vector<std::string> consoleLog_;
  // Lines entered, oldest first; Up and Down walk them (-1: the line being typed).
  std::vector<std::string> consoleHistory_;
  int historyAt_ = -1;
  bool focusInput_ = false;
  int scrollLog_ = 0;  // frames left to keep the log's newest line in view
  void RunConsoleLine(const std::string& line);
  static int ConsoleInputCallback(ImGuiInputTextCallbackData* data);
  WindowCapture capture_;
};

}  // namespace front

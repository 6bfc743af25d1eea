#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context. With `offscreen` it
// uses SDL's offscreen video driver, so pictures can be made with no display at all.
#include <string>

struct SDL_Window;

namespace front {

struct WindowOptions {
  int width = 540;   // portrait, like a phone
  int height = 960;
  bool offscreen = false;
  bool vsync = true;
  std::string title = "Skateline";
};

class Window {
 public:
  // Throws std::runtime_error naming what SDL or GL refused.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  // Size of the drawable area in pixels.
  int width() const;
  int height() const;
  void Swap();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

// Writes the current GL framebuffer (the back buffer) to a PNG; false with an error line on failure.
bool SaveFramebufferPng(const std::string& path, int width, int height);

}  // namespace front

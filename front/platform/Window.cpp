/*
 * Opens the SDL window with its GL context, reports its pixel size, swaps its buffers and saves
 * its picture. The constructor goes from video system to window to context, and the destructor
 * undoes these in reverse. A picture has to be saved after drawing and before Swap, because the
 * back buffer's contents are undefined after a swap.
 */
#include "front/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "front/gl/Gl.h"

namespace front {

Window::Window(const WindowOptions& o) {
  // SDL picks its video driver during initialization, so the hint has to come first.
  if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(fmt::format("the video system does not start: {}", SDL_GetError()));
  // These attributes shape the window's pixel format as well as the context, so they are set
  // before the window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (o.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) {
    // The text is copied before the cleanup calls, which may replace SDL's error. The cleanup is
    // done by hand because a constructor that throws never reaches the destructor.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(fmt::format("the window does not open: {}", why));
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(fmt::format("no OpenGL 3.3 context: {}", why));
  }
  SDL_GL_MakeCurrent(window_, context_);
  // The swap interval applies to the current context, hence after SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::width() const {
  int w = 0, h = 0;
  // On high-density displays this can exceed the size asked for in WindowOptions, which is in
  // window units.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

bool SaveFramebufferPng(const std::string& path, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Rows are read without padding, to match the stride of width * 4 given to the PNG writer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL_BACK is valid only for the window's own framebuffer, so that one must be bound for reading.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom to top; PNG rows top to bottom.
  const int stride = width * 4;
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), stride)) {
    engine::Log::Error(fmt::format("The picture could not be written to {}", path));
    return false;
  }
  return true;
}

}  // namespace front

/*
 * Keeps one process-wide screen size and dpi in file-local globals that the static getters read;
 * the setters clamp on the way in, so SetSize(0, -5) reads back as 1 by 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
float g_dpi = Screen::kDefaultDpi;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }

void Screen::SetSize(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

void Screen::SetDpi(float dpi) { g_dpi = std::max(0.0f, dpi); }

void Screen::Reset() {
  g_width = kDefaultWidth;
  g_height = kDefaultHeight;
  g_dpi = kDefaultDpi;
}

}  // namespace engine

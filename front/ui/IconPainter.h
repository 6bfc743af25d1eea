#pragma once
// Draws the game's icons from shapes: there are no image files. An image's sprite
// name picks the icon ("gem", "heart", "key", "star", "coin", "lock", "play",
// "pause", "settings", "close", "check", "chest", "gift", "trophy", "sound",
// "vibration", "skate", "ad", "arrow-left", "arrow-right", "circle", "panel",
// "button", "rounded", "rays" (light rays), "glow" (a soft round light)); an unknown or empty name draws a plain rectangle.
#include <string_view>

struct ImDrawList;

namespace front {

struct ScreenRect {
  float x, y, w, h;  // top-left origin, pixels
};

// `color` is packed as ImGui packs it (IM_COL32).
// `turnDegrees` turns the icons that show a turn ("rays"), counter-clockwise on the screen.
void PaintIcon(ImDrawList& dl, std::string_view sprite, const ScreenRect& r, unsigned color, float turnDegrees = 0.0f);

}  // namespace front

/*
 * Turns an icon name into filled shapes and strokes appended to an ImGui draw list. PaintIcon
 * compares the name against a chain of known ones and measures the drawn icons from the
 * rectangle's centre and shorter side, so a gem keeps its proportions in a wide rectangle. The
 * helpers above it take a centre, a radius and a packed colour, and keep no state between calls.
 * Shapes appended later cover earlier ones, so the order of calls within an icon is part of its
 * look. Rays and glow write raw vertices, which must match the counts they reserve.
 */
#include "front/ui/IconPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace front {
namespace {

constexpr float kIconPi = 3.14159265f;

// Scales red, green and blue and leaves alpha alone, so a shaded part is as see-through as the
// rest of its icon. A channel of 0.9 with k = 1.3 comes to 1.17 and is held at 1.
unsigned Shade(unsigned color, float k) {
  ImVec4 c = ImGui::ColorConvertU32ToFloat4(color);
  return ImGui::ColorConvertFloat4ToU32({std::min(1.0f, c.x * k), std::min(1.0f, c.y * k), std::min(1.0f, c.z * k), c.w});
}

// Ten points 36 degrees apart, alternating between the full radius and 0.45 of it. The first is at
// -90 degrees, which is straight up because y runs down.
void Star(ImDrawList& dl, ImVec2 c, float r, unsigned col) {
  ImVec2 pts[10];
  for (int i = 0; i < 10; ++i) {
    float a = -kIconPi / 2 + i * kIconPi / 5;
    float rr = i % 2 ? r * 0.45f : r;
    pts[i] = {c.x + std::cos(a) * rr, c.y + std::sin(a) * rr};
  }
  // The outline is concave, so it is filled as a fan around the centre; the modulo joins point 9
  // back to point 0.
  for (int i = 0; i < 10; ++i) dl.AddTriangleFilled(c, pts[i], pts[(i + 1) % 10], col);
}

// Two round lobes over a triangle. The lobes reach 0.95 r to each side, so the triangle's upper
// corners at 0.93 r stay tucked inside them.
void Heart(ImDrawList& dl, ImVec2 c, float r, unsigned col) {
  dl.AddCircleFilled({c.x - r * 0.45f, c.y - r * 0.2f}, r * 0.5f, col, 24);
  dl.AddCircleFilled({c.x + r * 0.45f, c.y - r * 0.2f}, r * 0.5f, col, 24);
  dl.AddTriangleFilled({c.x - r * 0.93f, c.y}, {c.x + r * 0.93f, c.y}, {c.x, c.y + r * 0.9f}, col);
}

// Two triangles share the edge from left to right, a quarter radius above the centre: the lighter
// crown above it, the plain body below.
void Gem(ImDrawList& dl, ImVec2 c, float r, unsigned col) {
  ImVec2 top{c.x, c.y - r}, left{c.x - r * 0.8f, c.y - r * 0.25f}, right{c.x + r * 0.8f, c.y - r * 0.25f},
      bottom{c.x, c.y + r};
  dl.AddTriangleFilled(left, right, bottom, col);
  dl.AddTriangleFilled(left, top, right, Shade(col, 1.3f));
  // Below a radius of about 17 the line would be thinner than one pixel, hence the minimum.
  dl.AddLine(left, right, Shade(col, 0.7f), std::max(1.0f, r * 0.06f));
}

void Gear(ImDrawList& dl, ImVec2 c, float r, unsigned col) {
  for (int i = 0; i < 8; ++i) {
    float a = i * kIconPi / 4;
    // d points outward along the tooth and n lies across it, so each tooth is a quad 0.36 r wide
    // running from 0.6 r to r.
    ImVec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    float w = r * 0.18f;
    ImVec2 p0{c.x + d.x * r * 0.6f + n.x * w, c.y + d.y * r * 0.6f + n.y * w};
    ImVec2 p1{c.x + d.x * r + n.x * w, c.y + d.y * r + n.y * w};
    ImVec2 p2{c.x + d.x * r - n.x * w, c.y + d.y * r - n.y * w};
    ImVec2 p3{c.x + d.x * r * 0.6f - n.x * w, c.y + d.y * r * 0.6f - n.y * w};
    dl.AddQuadFilled(p0, p1, p2, p3, col);
  }
  // The disc reaches past the teeth's inner corners, which lie about 0.63 r out, so no gap shows
  // between tooth and body.
  dl.AddCircleFilled(c, r * 0.7f, col, 32);
  // The hub is a translucent dark dot laid over the disc, not a hole: the background does not show
  // through it.
  dl.AddCircleFilled(c, r * 0.3f, IM_COL32(0, 0, 0, 90), 24);
}

// Only the alpha bits are cleared. Keeping the colour lets a blend towards this vertex fade out
// without drifting to black.
unsigned Transparent(unsigned color) { return color & ~IM_COL32_A_MASK; }

// Wedges of light from the middle, bright at the centre and gone at the rim.
void IconRays(ImDrawList& dl, ImVec2 c, float r, unsigned col, float turnDegrees) {
  constexpr int kRays = 12;
  const float turn = -turnDegrees * kIconPi / 180.0f;  // the screen's y runs down
  // Half a wedge's angle: 15 degrees times 0.45 is 6.75, so each ray covers 13.5 of its 30 degrees
  // and the rest stays dark.
  const float half = kIconPi / kRays * 0.45f;
  // Three vertices and three indices per ray. The PrimWrite calls do not grow the buffers, so a
  // change to the loop must change these counts too.
  dl.PrimReserve(kRays * 3, kRays * 3);
  for (int i = 0; i < kRays; ++i) {
    const float a = turn + i * 2 * kIconPi / kRays;
    // The draw list samples the font atlas for every triangle; its white pixel leaves the vertex
    // colour as it is.
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    // Read before the writes, since each PrimWriteVtx moves the current index on.
    const ImDrawIdx base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
    dl.PrimWriteVtx(c, uv, col);
    dl.PrimWriteVtx({c.x + std::cos(a - half) * r, c.y + std::sin(a - half) * r}, uv, Transparent(col));
    dl.PrimWriteVtx({c.x + std::cos(a + half) * r, c.y + std::sin(a + half) * r}, uv, Transparent(col));
    dl.PrimWriteIdx(base);
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
  }
}

// A soft disc: full colour in the middle, clear at the rim.
void IconGlow(ImDrawList& dl, ImVec2 c, float r, unsigned col) {
  constexpr int kSegments = 40;
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  // The segments share one centre: 41 vertices and 120 indices for 40 triangles.
  dl.PrimReserve(kSegments * 3, kSegments + 1);
  // Taken after PrimReserve, which may start a new vertex offset and reset the index when 16-bit
  // indices would run out.
  const ImDrawIdx base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
  dl.PrimWriteVtx(c, uv, col);
  for (int i = 0; i < kSegments; ++i) {
    const float a = i * 2 * kIconPi / kSegments;
    dl.PrimWriteVtx({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, uv, Transparent(col));
  }
  for (int i = 0; i < kSegments; ++i) {
    dl.PrimWriteIdx(base);
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
    // The last segment wraps: i = 39 joins rim vertex 40 to rim vertex 1.
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + (i + 1) % kSegments));
  }
}

}  // namespace

void PaintIcon(ImDrawList& dl, std::string_view s, const ScreenRect& r, unsigned col, float turnDegrees) {
  // "<icon>-off": the icon, struck through.
  if (s.size() > 4 && s.substr(s.size() - 4) == "-off") {
    // The plain icon goes in first so that the bar lands on top. The length test above keeps a
    // bare "-off" from being cut down to an empty name.
    PaintIcon(dl, s.substr(0, s.size() - 4), r, col);
    const float side = std::min(r.w, r.h);
    dl.AddLine({r.x + r.w / 2 - side * 0.45f, r.y + r.h / 2 - side * 0.45f},
               {r.x + r.w / 2 + side * 0.45f, r.y + r.h / 2 + side * 0.45f}, IM_COL32(230, 60, 60, 255),
               std::max(3.0f, side * 0.09f));
    return;
  }
  ImVec2 a{r.x, r.y}, b{r.x + r.w, r.y + r.h};
  ImVec2 c{r.x + r.w / 2, r.y + r.h / 2};
  // Leaves a margin of 5% of the shorter side: a 100 by 60 rectangle gives a radius of 27 and
  // strokes 4.86 wide.
  float rad = std::min(r.w, r.h) * 0.45f;
  float line = std::max(2.0f, rad * 0.18f);
  if (s.empty()) {
    dl.AddRectFilled(a, b, col);
  } else if (s == "rays") {
    // Rays and glow use the full half side instead of rad, as their rim is already clear and needs
    // no margin.
    IconRays(dl, c, std::min(r.w, r.h) * 0.5f, col, turnDegrees);
  } else if (s == "glow") {
    IconGlow(dl, c, std::min(r.w, r.h) * 0.5f, col);
  } else if (s == "panel" || s == "rounded") {
    dl.AddRectFilled(a, b, col, std::min(r.w, r.h) * 0.08f);
  } else if (s == "button") {
    float round = std::min(r.w, r.h) * 0.3f;
    // A darker slab shifted down, then the face stopping short of the bottom. At a height of 50
    // the slab spans 4 to 50 and the face 0 to 46, which leaves a lip of 4 pixels.
    dl.AddRectFilled({a.x, a.y + r.h * 0.08f}, {b.x, b.y}, Shade(col, 0.7f), round);
    dl.AddRectFilled(a, {b.x, b.y - r.h * 0.08f}, col, round);
  } else if (s == "circle" || s == "coin") {
    dl.AddCircleFilled(c, rad, col, 40);
    if (s == "coin") dl.AddCircle(c, rad * 0.7f, Shade(col, 0.75f), 40, line * 0.6f);
  } else if (s == "gem" || s == "emerald") {
    Gem(dl, c, rad, col);
  } else if (s == "heart") {
    Heart(dl, c, rad, col);
  } else if (s == "star" || s == "trophy") {
    Star(dl, c, rad, col);
  } else if (s == "key") {
    // The ring's right edge is at -0.1 rad, exactly where the shaft begins.
    dl.AddCircle({c.x - rad * 0.45f, c.y}, rad * 0.35f, col, 24, line);
    dl.AddLine({c.x - rad * 0.1f, c.y}, {c.x + rad, c.y}, col, line);
    dl.AddLine({c.x + rad * 0.7f, c.y}, {c.x + rad * 0.7f, c.y + rad * 0.35f}, col, line);
    dl.AddLine({c.x + rad * 0.95f, c.y}, {c.x + rad * 0.95f, c.y + rad * 0.3f}, col, line);
  } else if (s == "lock") {
    dl.AddRectFilled({c.x - rad * 0.7f, c.y - rad * 0.1f}, {c.x + rad * 0.7f, c.y + rad * 0.8f}, col, rad * 0.15f);
    // From pi to two pi the arc passes through the top, y running down, so the shackle stands on
    // the body's upper edge.
    dl.PathArcTo({c.x, c.y - rad * 0.1f}, rad * 0.45f, kIconPi, 2 * kIconPi, 16);
    dl.PathStroke(col, 0, line);
  } else if (s == "play") {
    dl.AddTriangleFilled({c.x - rad * 0.6f, c.y - rad * 0.8f}, {c.x + rad * 0.8f, c.y}, {c.x - rad * 0.6f, c.y + rad * 0.8f}, col);
  } else if (s == "pause") {
    dl.AddRectFilled({c.x - rad * 0.6f, c.y - rad * 0.7f}, {c.x - rad * 0.15f, c.y + rad * 0.7f}, col);
    dl.AddRectFilled({c.x + rad * 0.15f, c.y - rad * 0.7f}, {c.x + rad * 0.6f, c.y + rad * 0.7f}, col);
  } else if (s == "settings") {
    Gear(dl, c, rad, col);
  } else if (s == "close") {
    dl.AddLine({c.x - rad * 0.6f, c.y - rad * 0.6f}, {c.x + rad * 0.6f, c.y + rad * 0.6f}, col, line);
    dl.AddLine({c.x + rad * 0.6f, c.y - rad * 0.6f}, {c.x - rad * 0.6f, c.y + rad * 0.6f}, col, line);
  } else if (s == "check") {
    dl.AddLine({c.x - rad * 0.6f, c.y}, {c.x - rad * 0.15f, c.y + rad * 0.5f}, col, line);
    dl.AddLine({c.x - rad * 0.15f, c.y + rad * 0.5f}, {c.x + rad * 0.7f, c.y - rad * 0.5f}, col, line);
  } else if (s == "chest" || s == "gift") {
    dl.AddRectFilled({c.x - rad, c.y - rad * 0.3f}, {c.x + rad, c.y + rad * 0.8f}, col, rad * 0.1f);
    // The lid is slightly wider than the body and overlaps its top; the dark band comes last so
    // that it crosses both.
    dl.AddRectFilled({c.x - rad * 1.05f, c.y - rad * 0.7f}, {c.x + rad * 1.05f, c.y - rad * 0.25f}, Shade(col, 1.2f), rad * 0.1f);
    dl.AddRectFilled({c.x - rad * 0.15f, c.y - rad * 0.7f}, {c.x + rad * 0.15f, c.y + rad * 0.8f}, Shade(col, 0.6f));
  } else if (s == "sound") {
    dl.AddRectFilled({c.x - rad * 0.8f, c.y - rad * 0.3f}, {c.x - rad * 0.3f, c.y + rad * 0.3f}, col);
    dl.AddTriangleFilled({c.x - rad * 0.5f, c.y}, {c.x + rad * 0.2f, c.y - rad * 0.8f}, {c.x + rad * 0.2f, c.y + rad * 0.8f}, col);
    // The arc opens to the right, about 40 degrees above and below the horizontal.
    dl.PathArcTo(c, rad * 0.8f, -0.7f, 0.7f, 12);
    dl.PathStroke(col, 0, line * 0.7f);
  } else if (s == "vibration") {
    dl.AddRectFilled({c.x - rad * 0.35f, c.y - rad * 0.8f}, {c.x + rad * 0.35f, c.y + rad * 0.8f}, col, rad * 0.12f);
    // The sign mirrors the two bars of one side to the other.
    for (float side : {-1.0f, 1.0f}) {
      dl.AddLine({c.x + side * rad * 0.6f, c.y - rad * 0.4f}, {c.x + side * rad * 0.6f, c.y + rad * 0.4f}, col, line * 0.6f);
      dl.AddLine({c.x + side * rad * 0.85f, c.y - rad * 0.25f}, {c.x + side * rad * 0.85f, c.y + rad * 0.25f}, col, line * 0.6f);
    }
  } else if (s == "skate") {
    dl.AddRectFilled({c.x - rad * 0.5f, c.y - rad * 0.8f}, {c.x + rad * 0.2f, c.y + rad * 0.3f}, col, rad * 0.15f);
    dl.AddRectFilled({c.x - rad * 0.5f, c.y + rad * 0.05f}, {c.x + rad * 0.8f, c.y + rad * 0.35f}, col, rad * 0.1f);
    for (float x : {-0.35f, 0.1f, 0.55f}) dl.AddCircleFilled({c.x + rad * x, c.y + rad * 0.6f}, rad * 0.18f, Shade(col, 0.7f), 16);
  } else if (s == "ad") {
    dl.AddRectFilled({c.x - rad, c.y - rad * 0.6f}, {c.x + rad, c.y + rad * 0.6f}, col, rad * 0.2f);
    // A screen with a play mark: the mark in the dark so it shows on a white icon too.
    dl.AddTriangleFilled({c.x - rad * 0.25f, c.y - rad * 0.35f}, {c.x + rad * 0.4f, c.y}, {c.x - rad * 0.25f, c.y + rad * 0.35f}, IM_COL32(30, 40, 70, 230));
  } else if (s == "hand") {
    // A pointing hand: the finger up, the palm and the thumb below it.
    dl.AddRectFilled({c.x - rad * 0.16f, c.y - rad}, {c.x + rad * 0.16f, c.y}, col, rad * 0.16f);
    dl.AddRectFilled({c.x - rad * 0.5f, c.y - rad * 0.25f}, {c.x + rad * 0.5f, c.y + rad * 0.75f}, col, rad * 0.3f);
    dl.AddRectFilled({c.x - rad * 0.8f, c.y - rad * 0.05f}, {c.x - rad * 0.3f, c.y + rad * 0.3f}, col, rad * 0.15f);
    dl.AddCircle({c.x, c.y - rad}, rad * 0.32f, Shade(col, 0.8f), 24, line * 0.5f);
  } else if (s == "arrow-left" || s == "arrow-right") {
    float d = s == "arrow-left" ? -1.0f : 1.0f;
    // d flips the x offsets: for the left arrow the tip is 0.7 rad left of the centre and the base
    // 0.4 rad right of it.
    dl.AddTriangleFilled({c.x + d * rad * 0.7f, c.y}, {c.x - d * rad * 0.4f, c.y - rad * 0.7f}, {c.x - d * rad * 0.4f, c.y + rad * 0.7f}, col);
  } else {
    // An unknown name gets the same shape as "panel", so a misspelt sprite still shows up.
    dl.AddRectFilled(a, b, col, std::min(r.w, r.h) * 0.08f);
  }
}

}  // namespace front

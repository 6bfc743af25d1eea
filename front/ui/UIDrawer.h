#pragma once
// Draws a UI tree with Dear ImGui draw lists: every active element in hierarchy
// order (parents under children), in its rect scaled to the window. Panels fade
// with their show/hide animation. Needs a current ImGui frame.
#include "engine/ui/UIRoot.h"

struct ImFont;
struct ImDrawList;

namespace front {

class ItemIcons;

class UIDrawer {
 public:
  // `font` may be null (ImGui's own font then).
  explicit UIDrawer(ImFont* font) : font_(font) {}
  // Item pictures are drawn from these when set.
  void SetItemIcons(const ItemIcons* icons) { icons_ = icons; }
  void Draw(const engine::UIRoot& root, ImDrawList& dl, int screenWidth, int screenHeight);

 private:
  void DrawObject(const engine::UIRoot& root, engine::GameObject& o, ImDrawList& dl, float alpha, int screenHeight);
  ImFont* font_;
  const ItemIcons* icons_ = nullptr;
};

}  // namespace front

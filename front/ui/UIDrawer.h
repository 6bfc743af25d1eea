#pragma once
// Draws a UI tree with Dear ImGui draw lists: every active element in hierarchy
// order (parents under children), in its rect scaled to the window. Panels fade
// with their show/hide animation. Needs a current ImGui frame.
#include <deque>

#include "engine/ui/UIRoot.h"
#include "game/effects/BlurMask.h"

namespace engine {
class ParticleSystem;
}
struct ImFont;
struct ImDrawList;

namespace front {

class ItemIcons;
class ImageEffects;

class UIDrawer {
 public:
  // `font` may be null (ImGui's own font then).
  explicit UIDrawer(ImFont* font) : font_(font) {}
  // Item pictures are drawn from these when set.
  void SetItemIcons(const ItemIcons* icons) { icons_ = icons; }
  // A pop-up's backdrop blur runs through these when set (none: no blur).
  void SetImageEffects(ImageEffects* effects) { effects_ = effects; }
  void Draw(const engine::UIRoot& root, ImDrawList& dl, int screenWidth, int screenHeight);

 private:
  void DrawObject(const engine::UIRoot& root, engine::GameObject& o, ImDrawList& dl, float alpha, int screenHeight);
  void DrawParticles(const engine::UIRoot& root, const engine::ParticleSystem& ps, ImDrawList& dl, float alpha,
                     int screenHeight);
  // A blur waits in the draw list until the list is rendered, after Draw returns.
  struct BlurCall {
    ImageEffects* effects;
    engine::Ref<Orvn::BlurMask> blur;
    int width, height;
    float fade;
  };
  ImFont* font_;
  const ItemIcons* icons_ = nullptr;
  ImageEffects* effects_ = nullptr;
  std::deque<BlurCall> blurCalls_;
  int screenWidth_ = 0;
};

}  // namespace front

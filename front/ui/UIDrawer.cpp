/*
 * Walks a UI tree depth first and appends each visible element to an ImGui draw list. Draw starts
 * at the root's children; DrawObject paints one object's components in a fixed order, then its
 * particles, then its children, so children cover their parent. Opacity is multiplied down the
 * tree, and canvas rectangles, whose y runs up, are flipped to the screen's downward y. Blurs are
 * only queued here: the list points into blurCalls_, so it must be rendered before the next Draw
 * and while this drawer exists.
 */
#include "front/ui/UIDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIRect.h"
#include "front/render/ImageEffects.h"
#include "front/ui/IconPainter.h"
#include "front/ui/ItemIcons.h"

namespace front {
namespace {

// Clamps each channel and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The extra alpha
// is multiplied in before the clamp.
unsigned Pack(const engine::Color& c, float alpha) {
  auto b = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alpha));
}

// One band between each pair of key times, each blended across: exact for a blending
// gradient, whose colour is linear between keys.
void DrawGradient(const engine::UIGradient& wash, const ScreenRect& r, ImDrawList& dl, float alpha) {
  const engine::Gradient& g = wash.gradient;
  // The ends are always present, so the bands cover the whole rectangle even if the first key is
  // at 0.2.
  std::vector<float> times{0.0f, 1.0f};
  for (const auto& k : g.colorKeys()) times.push_back(std::clamp(k.time, 0.0f, 1.0f));
  for (const auto& k : g.alphaKeys()) times.push_back(std::clamp(k.time, 0.0f, 1.0f));
  std::sort(times.begin(), times.end());
  // Colour and alpha keys often share times, and each duplicate would add a band of no width.
  // Colour keys at 0, 0.5 and 1 with alpha keys at 0 and 1 leave two bands.
  times.erase(std::unique(times.begin(), times.end()), times.end());
  for (size_t i = 0; i + 1 < times.size(); ++i) {
    const unsigned a = Pack(g.Evaluate(times[i]), alpha), b = Pack(g.Evaluate(times[i + 1]), alpha);
    if (wash.horizontal) {
      const float x0 = r.x + r.w * times[i], x1 = r.x + r.w * times[i + 1];
      // The corner colours go clockwise from the upper left, so a is the left edge and b the
      // right.
      dl.AddRectFilledMultiColor({x0, r.y}, {x1, r.y + r.h}, a, b, b, a);
    } else {
      // Screen rows run down; time runs up.
      const float y0 = r.y + r.h * (1.0f - times[i + 1]), y1 = r.y + r.h * (1.0f - times[i]);
      // The later colour b takes the two upper corners. In a rectangle 100 high, the band from 0
      // to 0.5 fills the lower half, rows 50 to 100.
      dl.AddRectFilledMultiColor({r.x, y0}, {r.x + r.w, y1}, b, b, a, a);
    }
  }
}

}  // namespace

void UIDrawer::Draw(const engine::UIRoot& root, ImDrawList& dl, int screenWidth, int screenHeight) {
  // Drops the entries of the previous call, which that call's draw list still points to; that list
  // must be done by now.
  blurCalls_.clear();
  screenWidth_ = screenWidth;
  for (engine::Transform* c : root.transform().children()) DrawObject(root, c->gameObject(), dl, 1.0f, screenHeight);
}

void UIDrawer::DrawObject(const engine::UIRoot& root, engine::GameObject& o, ImDrawList& dl, float alpha,
                          int screenHeight) {
  if (!o.activeInHierarchy()) return;
  // The product is handed on to the children, so a panel at 0.5 inside another at 0.5 is drawn at
  // 0.25.
  if (auto* panel = o.GetComponent<engine::UIElement>()) alpha *= panel->visibility();
  if (alpha <= 0.001f) return;
  // A backdrop's blur runs over everything drawn so far, before the backdrop itself.
  if (auto* blur = o.GetComponent<Orvn::BlurMask>(); blur && blur->isActiveAndEnabled() && effects_) {
    // The blur is held by a Ref because the mask may be destroyed before the list is rendered; the
    // callback checks it then.
    blurCalls_.push_back({effects_, engine::Ref<Orvn::BlurMask>(blur), screenWidth_, screenHeight, alpha});
    dl.AddCallback(
        [](const ImDrawList*, const ImDrawCmd* cmd) {
          auto* call = static_cast<BlurCall*>(cmd->UserCallbackData);
          if (Orvn::BlurMask* b = call->blur.Get()) call->effects->Run(*b, call->width, call->height, call->fade);
        },
        &blurCalls_.back());
    // Has the ImGui backend set up its own GL state again after the blur, before the commands that
    // follow.
    dl.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
  }
  // Culling skips this object's own rectangle only; its particles and children are still visited.
  if (auto* rect = o.GetComponent<engine::UIRect>(); rect && !root.Culls(o)) {
    engine::Rect s = root.CanvasToScreen(rect->WorldRect());
    // ImGui wants the top edge measured from the top: on a screen 720 high, y = 100 with height 50
    // becomes 720 - 150 = 570.
    ScreenRect r{s.x, static_cast<float>(screenHeight) - (s.y + s.height), s.width, s.height};
    if (r.w > 0.5f && r.h > 0.5f) {
      auto* button = o.GetComponent<engine::Button>();
      // A disabled button halves the opacity of the image, raw image and label on its own object;
      // children do not inherit it.
      float dim = button && !button->interactable ? 0.5f : 1.0f;
      if (auto* image = o.GetComponent<engine::Image>(); image && image->isActiveAndEnabled()) {
        engine::Color tint = image->color;
        if (image->material) {
          tint *= image->material->GetColorProperty("_TintColor");
          // The material's intensity acts on opacity alone, and values above 1 add nothing.
          tint.a *= std::clamp(image->material->GetFloat("_Intensity", 1.0f), 0.0f, 1.0f);
        }
        ScreenRect fill = r;
        float f = image->fillAmount();
        if (image->fillMethod == engine::FillMethod::Horizontal) fill.w *= f;
        if (image->fillMethod == engine::FillMethod::Vertical) {
          // Moves the top down by the empty share so that the fill grows from the bottom: 0.25 of
          // a height of 100 starts 75 down and is 25 high.
          fill.y += fill.h * (1 - f);
          fill.h *= f;
        }
        if (f > 0.0f) {
          // A partial radial fill is a plain slice from straight up, turning clockwise as y runs
          // down; at 1 it falls through to the full picture below.
          if (image->fillMethod == engine::FillMethod::Radial && f < 1.0f) {
            ImVec2 c{r.x + r.w / 2, r.y + r.h / 2};
            float rad = std::min(r.w, r.h) / 2;
            dl.PathLineTo(c);
            dl.PathArcTo(c, rad, -1.5708f, -1.5708f + 6.2832f * f, 32);
            dl.PathFillConvex(Pack(tint, alpha * dim));
          } else {
            // GL textures run bottom-up.
            if (GLuint icon = icons_ ? icons_->Texture(image->sprite) : 0)
              dl.AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(icon)), {fill.x, fill.y},
                                 {fill.x + fill.w, fill.y + fill.h}, {0, 1}, {1, 0}, Pack(tint, alpha * dim),
                                 std::min(fill.w, fill.h) * 0.12f);
            else
              PaintIcon(dl, image->sprite, fill, Pack(tint, alpha * dim), o.transform().eulerAngles().z);
          }
        }
      }
      if (auto* wash = o.GetComponent<engine::UIGradient>(); wash && wash->isActiveAndEnabled()) DrawGradient(*wash, r, dl, alpha);
      if (auto* raw = o.GetComponent<engine::RawImage>(); raw && raw->isActiveAndEnabled() && icons_)
        if (GLuint texture = icons_->Texture(raw->texture))
          dl.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), {r.x, r.y}, {r.x + r.w, r.y + r.h},
                      {0, 1}, {1, 0}, Pack(raw->color, alpha * dim));
      if (auto* bar = o.GetComponent<engine::ProgressBar>()) {
        dl.AddRectFilled({r.x, r.y}, {r.x + r.w, r.y + r.h}, IM_COL32(0, 0, 0, static_cast<int>(80 * alpha)), r.h / 2);
        // A bar 200 wide at 0.25 gets a fill of 50; one of a pixel or less is left out.
        float w = r.w * bar->CurrentValue();
        if (w > 1.0f)
          dl.AddRectFilled({r.x, r.y}, {r.x + w, r.y + r.h}, IM_COL32(255, 214, 64, static_cast<int>(255 * alpha)), r.h / 2);
      }
      if (auto* toggle = o.GetComponent<engine::Toggle>()) {
        float knob = r.h * 0.8f;
        unsigned track = toggle->isOn() ? IM_COL32(90, 200, 110, static_cast<int>(255 * alpha))
                                        : IM_COL32(140, 140, 150, static_cast<int>(255 * alpha));
        dl.AddRectFilled({r.x, r.y}, {r.x + r.w, r.y + r.h}, track, r.h / 2);
        // The knob's centre is half a height from the end, concentric with the track's rounded
        // cap. In a 100 by 40 toggle it sits at 80 when on and at 20 when off, with a radius of
        // 16.
        float kx = toggle->isOn() ? r.x + r.w - r.h / 2 : r.x + r.h / 2;
        dl.AddCircleFilled({kx, r.y + r.h / 2}, knob / 2, IM_COL32(255, 255, 255, static_cast<int>(255 * alpha)), 24);
      }
      if (auto* model = o.GetComponent<engine::ModelView>()) {
        // Only a half-opaque outline is drawn for a model view here.
        dl.AddRect({r.x, r.y}, {r.x + r.w, r.y + r.h}, Pack(model->color, alpha * 0.5f), 8.0f, 0, 2.0f);
      }
      if (auto* label = o.GetComponent<engine::Label>(); label && label->isActiveAndEnabled() && !label->text.empty()) {
        ImFont* font = font_ ? font_ : ImGui::GetFont();
        float size = label->fontSize * root.ScaleFactor();
        // Measured with the same wrap width that AddText gets below, or the alignment would be
        // computed for other line breaks.
        ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, r.w, label->text.c_str());
        float x = r.x;
        // The offset moves the text block as a whole; wrapped lines inside it still start at its
        // left edge.
        if (label->alignment == engine::TextAlignment::Center) x += (r.w - extent.x) / 2;
        if (label->alignment == engine::TextAlignment::Right) x += r.w - extent.x;
        // Text taller than its rectangle gives a negative offset and so sticks out equally above
        // and below.
        float y = r.y + (r.h - extent.y) / 2;
        // A soft shadow keeps white text readable on bright skies.
        dl.AddText(font, size, {x + size * 0.04f, y + size * 0.05f}, IM_COL32(0, 0, 0, static_cast<int>(90 * alpha)),
                   label->text.c_str(), nullptr, r.w);
        dl.AddText(font, size, {x, y}, Pack(label->color, alpha * dim), label->text.c_str(), nullptr, r.w);
      }
    }
  }
  // Outside the rectangle test, so an emitter with a tiny or culled rectangle still shows its
  // particles.
  if (auto* ps = o.GetComponent<engine::ParticleSystem>(); ps && ps->isActiveAndEnabled() && !ps->particles().empty())
    DrawParticles(root, *ps, dl, alpha, screenHeight);
  for (engine::Transform* c : o.transform().children()) DrawObject(root, c->gameObject(), dl, alpha, screenHeight);
}

// Confetti: each particle a square turning as it flies, around the emitter's rect centre
// (its particles sit in canvas units about it, y up).
void UIDrawer::DrawParticles(const engine::UIRoot& root, const engine::ParticleSystem& ps, ImDrawList& dl, float alpha,
                             int screenHeight) {
  const auto* rect = ps.gameObject().GetComponent<engine::UIRect>();
  if (!rect) return;
  const engine::Rect s = root.CanvasToScreen(rect->WorldRect());
  // The centre's y is flipped here once; each particle's y offset is then subtracted, as it counts
  // upwards.
  const float cx = s.x + s.width / 2, cy = static_cast<float>(screenHeight) - (s.y + s.height / 2);
  const float scale = root.ScaleFactor(), half = ps.size * scale * 0.5f;
  float turn = 0.0f;
  for (const auto& p : ps.particles()) {
    const float x = cx + p.position.x * scale, y = cy - p.position.y * scale;
    // turn grows by 1.3 radians per particle, so pieces of the same age do not spin in step.
    const float angle = p.age * 7.0f + (turn += 1.3f);
    // (ux, uy) is half a side along the piece's angle; (-uy, ux) is the same length at a right
    // angle to it.
    const float ux = std::cos(angle) * half, uy = std::sin(angle) * half;
    // Flat pieces: one side shrinks as it tumbles.
    const float flip = 0.35f + 0.65f * std::abs(std::sin(p.age * 5.0f + turn));
    // The corners go round in order, so the quad does not cross itself. With half = 10, angle 0
    // and flip 0.35 they lie at (10, 3.5), (-10, 3.5), (-10, -3.5) and (10, -3.5) from the
    // particle.
    const ImVec2 a{x + ux - uy * flip, y + uy + ux * flip}, b{x - ux - uy * flip, y - uy + ux * flip};
    const ImVec2 c{x - ux + uy * flip, y - uy - ux * flip}, d{x + ux + uy * flip, y + uy - ux * flip};
    dl.AddQuadFilled(a, b, c, d, Pack(ps.ColorOf(p), alpha));
  }
}

}  // namespace front

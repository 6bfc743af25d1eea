#pragma once
// The small pieces every screen is built from: the shared palette, a placed node, a node
// that fills its parent, a picture that takes no taps, and a label. The screens' layout files share them instead of each keeping a copy.
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "game/core/FontLocalizer.h"
#include "game/core/LocalizedText.h"

namespace Orvn::ui {

// The palette every screen shares: deep blue panels, warm accents.
namespace colors {
inline const engine::Color kPanel{0.13f, 0.16f, 0.30f, 0.96f};
inline const engine::Color kShade{0.02f, 0.03f, 0.08f, 0.55f};
inline const engine::Color kAccent{1.0f, 0.76f, 0.18f, 1.0f};
inline const engine::Color kGo{0.27f, 0.80f, 0.45f, 1.0f};
inline const engine::Color kGem{0.35f, 0.90f, 1.0f, 1.0f};
inline const engine::Color kSoft{1.0f, 1.0f, 1.0f, 0.18f};
inline const engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace colors

// A picture that only shows: taps go through it to what lies under.
inline engine::Image& Decor(engine::GameObject& o, const std::string& sprite, engine::Color color) {
  auto& i = o.AddComponent<engine::Image>();
  i.sprite = sprite;
  i.color = color;
  i.raycastTarget = false;
  return i;
}

// A child of `parent` placed by anchor, position and size.
inline engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 pos, engine::Vector2 size) {
  engine::GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.AddComponent<engine::UIRect>().Place(anchor, pos, size);
  return o;
}

// A child of `parent` that covers it whole.
inline engine::GameObject& Fill(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.AddComponent<engine::UIRect>().Stretch();
  return o;
}

inline engine::Label& Text(engine::GameObject& o, const std::string& text, float size,
                           engine::Color color = {1.0f, 1.0f, 1.0f, 1.0f},
                           engine::TextAlignment align = engine::TextAlignment::Center) {
  auto& l = o.AddComponent<engine::Label>();
  l.text = text;
  l.fontSize = size;
  l.color = color;
  l.alignment = align;
  return l;
}

// A label of a term's words in the language's font, both following the language.
inline engine::Label& Words(engine::GameObject& o, const std::string& term, float size,
                            engine::Color color = {1.0f, 1.0f, 1.0f, 1.0f},
                            engine::TextAlignment align = engine::TextAlignment::Center) {
  engine::Label& l = Text(o, term, size, color, align);
  auto& words = o.AddComponent<LocalizedText>();
  words.term = term;
  words.label = &l;
  auto& font = o.AddComponent<FontLocalizer>();
  font.fontName = "MainFont";
  font.tmp = &l;
  return l;
}

// A burst of confetti from the middle of `parent`, in canvas units: thrown when played, or
// each time `parent` is shown with `onShow`.
inline engine::ParticleSystem& Confetti(engine::GameObject& parent, bool onShow) {
  engine::GameObject& o = Node(parent, "Confetti", {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto& c = o.AddComponent<engine::ParticleSystem>();
  c.localSpace = true;
  c.emitting = false;
  c.playOnEnable = onShow;
  c.rate = 0.0f;
  c.burst = 70;
  c.lifetime = 1.6f;
  c.speed = 1100.0f;
  c.spread = 2.5f;
  c.gravity = {0, -1500.0f, 0};
  c.size = 16.0f;
  c.trails = false;
  c.colorOverLifetime = engine::Gradient::TwoColors({1, 1, 1, 1}, {1, 1, 1, 0});
  c.palette = {colors::kAccent, colors::kGem, colors::kGo, {0.95f, 0.35f, 0.55f, 1}, {1, 1, 1, 1}};
  return c;
}

}  // namespace Orvn::ui

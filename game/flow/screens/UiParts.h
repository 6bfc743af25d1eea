#pragma once
// The small pieces every screen is built from: a placed node, a node that fills its parent,
// and a label. The screens' layout files share them instead of each keeping a copy.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"

namespace Orvn::ui {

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

}  // namespace Orvn::ui

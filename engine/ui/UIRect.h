#pragma once
// The layout of a UI element inside its parent's rect, in canvas units
// (the root's reference resolution, origin bottom-left, y up).
//
// Anchors pick a sub-rect of the parent (0..1 on each axis); sizeDelta is what
// the element adds to that anchored size, and anchoredPosition moves its pivot
// from the anchors' pivot point. With both anchors equal the element has a
// fixed size; with anchors 0 and 1 it stretches. The transform's local x/y
// scale scales the element (and its children) about its pivot, so a panel
// scaled to zero neither shows nor takes clicks.
#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class UIRect : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  // Fills the parent.
  UIRect& Stretch();
  // A fixed-size element whose pivot sits `position` away from the anchor point.
  UIRect& Place(const Vector2& anchor, const Vector2& position, const Vector2& size);

  // The rect in the parent's unscaled space, given the parent's unscaled rect.
  Rect LocalRect(const Rect& parentRect) const;
  // The rect on the canvas, with every scale on the way applied.
  Rect WorldRect() const;

  std::string TypeName() const override { return "UIRect"; }
};

}  // namespace engine

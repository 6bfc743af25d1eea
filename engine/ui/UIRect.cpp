/*
 * Turns anchors, pivot and size into rectangles. LocalRect resolves one level against its parent's
 * rect, and WorldRect repeats that from the UIRoot down while gathering scales.
 */
#include "engine/ui/UIRect.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace engine {

UIRect& UIRect::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  anchoredPosition = {0.0f, 0.0f};
  sizeDelta = {0.0f, 0.0f};
  return *this;
}

UIRect& UIRect::Place(const Vector2& anchor, const Vector2& position, const Vector2& size) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  return *this;
}

Rect UIRect::LocalRect(const Rect& p) const {
  Vector2 aMin = p.position() + anchorMin * p.size();
  Vector2 aMax = p.position() + anchorMax * p.size();
  // In a parent 200 wide, anchors 0 and 1 with sizeDelta -20 give width 180; with pivot 0.5 and no
  // offset the origin is 100 - 90 = 10.
  Vector2 size = (aMax - aMin) + sizeDelta;
  Vector2 anchorPivot = aMin + (aMax - aMin) * pivot;
  Vector2 origin = anchorPivot + anchoredPosition - size * pivot;
  return {origin.x, origin.y, size.x, size.y};
}

Rect UIRect::WorldRect() const {
  // From the root down: each level maps its own unscaled space onto the canvas
  // as offset + p * scale; an element's scale applies about its pivot.
  std::vector<const Transform*> chain;
  const UIRoot* root = nullptr;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    chain.push_back(t);
    if ((root = t->gameObject().GetComponent<UIRoot>())) break;
  }
  Rect parent = root ? Rect{0.0f, 0.0f, root->CanvasSize().x, root->CanvasSize().y}
                     : Rect{0.0f, 0.0f, 0.0f, 0.0f};
  Vector2 offset{0.0f}, scale{1.0f};
  for (size_t i = chain.size(); i-- > 0;) {
    const GameObject& go = chain[i]->gameObject();
    if (go.GetComponent<UIRoot>()) continue;
    const UIRect* r = go.GetComponent<UIRect>();
    if (!r) continue;  // a plain object in between passes its parent's rect on
    Rect local = r->LocalRect(parent);
    Vector2 s{chain[i]->localScale().x, chain[i]->localScale().y};
    Vector2 pivotPoint = local.position() + r->pivot * local.size();
    // Scaling about the pivot must leave the pivot in place: for a pivot at 100 and scale 0.5 the
    // offset is 50, and 50 + 100 * 0.5 is 100 again.
    offset = offset + scale * (pivotPoint - pivotPoint * s);
    scale = scale * s;
    parent = local;
  }
  Vector2 lo = offset + parent.position() * scale;
  Vector2 hi = offset + (parent.position() + parent.size()) * scale;
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  Vector2 mn = glm::min(lo, hi), mx = glm::max(lo, hi);
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

}  // namespace engine

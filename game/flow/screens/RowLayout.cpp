/*
 * Each late update gathers the active children's rects and splits the row's width evenly among
 * them, with rects cached per child slot.
 */
#include "game/flow/screens/RowLayout.h"

namespace Orvn {

using namespace engine;

UIRect* RowLayout::RectOf(GameObject& o, Ref<UIRect>& cached) {
  if (UIRect* r = cached.Get(); r && !r->IsDestroying()) return r;
  UIRect* r = o.GetComponent<UIRect>();
  cached = r;
  return r;
}

UIRect* RowLayout::ItemRect(size_t i, Transform& child) {
  GameObject& o = child.gameObject();
  if (!o.activeSelf() || o.IsDestroying()) return nullptr;
  // A slot whose child changed, by reordering or removal, drops its cached rect, which belongs to
  // another object.
  if (slots_[i].child != child.Id()) slots_[i] = {child.Id(), nullptr};
  return RectOf(o, slots_[i].rect);
}

void RowLayout::LateUpdate() {
  UIRect* own = RectOf(gameObject(), own_);
  if (!own) return;
  const std::vector<Transform*>& children = transform().children();
  if (slots_.size() != children.size()) slots_.resize(children.size());
  items_.clear();
  for (size_t k = 0; k < children.size(); ++k)
    if (UIRect* r = ItemRect(k, *children[k])) items_.push_back(r);
  if (items_.empty()) return;
  const float width = own->sizeDelta.x, n = static_cast<float>(items_.size());
  // For example, width 560, spacing 16 and 5 items give w = (560 - 64) / 5 = 99.2, with centres at
  // 49.6, 164.8 and so on.
  const float w = (width - spacing * (n - 1.0f)) / n;
  for (size_t i = 0; i < items_.size(); ++i)
    items_[i]->Place({0.0f, 0.5f}, {w / 2 + static_cast<float>(i) * (w + spacing), 0.0f}, {w, own->sizeDelta.y});
}

}  // namespace Orvn

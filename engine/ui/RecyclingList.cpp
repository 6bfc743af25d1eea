/*
 * Lays out a long list as cells along one axis and keeps cell objects only for the part in view.
 * ReloadData asks the delegate for the count and sizes and turns them into running start offsets;
 * jumps, drags and tweens then change scroll_ through SetScrollPosition. Both routes end in
 * Refresh, which works out the visible index range, recycles what left it, asks the delegate for
 * what entered it and places every shown cell. The delegate normally answers by calling GetCell,
 * which prefers a pooled object.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRect.h"

namespace engine {

Transform& RecyclingList::Content() const { return content ? *content : transform(); }

// Pool entries are matched by template name; those whose object is gone or being destroyed are
// passed over. A match leaves the pool before it is activated, so it cannot be handed out twice.
GameObject& RecyclingList::GetCell(const Prefab& cellTemplate) {
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    GameObject* go = it->second.Get();
    if (go && !go->IsDestroying() && it->first == cellTemplate.name) {
      pool_.erase(it);
      go->SetActive(true);
      return *go;
    }
  }
  GameObject& go = scene().Instantiate(cellTemplate, &Content());
  if (!go.GetComponent<UIRect>()) go.AddComponent<UIRect>();
  go.AddComponent<RecyclingCell>().templateName = cellTemplate.name;
  return go;
}

void RecyclingList::Recycle(GameObject& cell) {
  cell.SetActive(false);
  const RecyclingCell* tag = cell.GetComponent<RecyclingCell>();
  pool_.emplace_back(tag ? tag->templateName : std::string(), Ref<GameObject>(&cell));
}

size_t RecyclingList::PooledCount() const {
  return static_cast<size_t>(std::count_if(pool_.begin(), pool_.end(), [](auto& p) { return p.second.Get() != nullptr; }));
}

float RecyclingList::ViewportSize() const {
  const UIRect* r = gameObject().GetComponent<UIRect>();
  if (!r) return 0.0f;
  Rect w = r->WorldRect();
  Vector3 s = transform().lossyScale();
  // WorldRect has the scale applied, so dividing by it brings the size back to the list's own
  // units. A zero scale gives size 0, and Refresh then shows nothing.
  if (direction == ScrollDirection::Vertical) return s.y != 0.0f ? w.height / std::fabs(s.y) : 0.0f;
  return s.x != 0.0f ? w.width / std::fabs(s.x) : 0.0f;
}

float RecyclingList::ContentSize() const {
  if (sizes_.empty()) return 0.0f;
  // With padding 10, spacing 5 and sizes 40 and 60, the starts are 10 and 55 and the content is 55
  // + 60 + 10 = 125 long; no spacing follows the last cell.
  return starts_.back() + sizes_.back() + padding;
}

float RecyclingList::MaxScrollPosition() const { return std::max(0.0f, ContentSize() - ViewportSize()); }

float RecyclingList::CellStart(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0.0f;
  return starts_[static_cast<size_t>(dataIndex)];
}

GameObject* RecyclingList::GetCellAtDataIndex(int dataIndex) const {
  for (const Shown& s : shown_)
    if (s.dataIndex == dataIndex) return s.cell.Get();
  return nullptr;
}

void RecyclingList::ReloadData() {
  for (Shown& s : shown_)
    if (GameObject* go = s.cell.Get()) Recycle(*go);
  shown_.clear();
  sizes_.clear();
  starts_.clear();
  int count = delegate_ ? std::max(0, delegate_->GetNumberOfCells(*this)) : 0;
  if (!delegate_) LogWarning("ReloadData without a delegate shows nothing");
  float at = padding;
  for (int i = 0; i < count; ++i) {
    float size = std::max(0.0f, delegate_->GetCellViewSize(*this, i));
    sizes_.push_back(size);
    starts_.push_back(at);
    at += size + spacing;
  }
  // The new data may be shorter than the old, so the scroll is pulled back into range before
  // Refresh uses it.
  scroll_ = Mathf::Clamp(scroll_, 0.0f, MaxScrollPosition());
  Refresh();
}

void RecyclingList::SetScrollPosition(float position) {
  float clamped = Mathf::Clamp(position, 0.0f, MaxScrollPosition());
  if (clamped == scroll_) return;
  scroll_ = clamped;
  Refresh();
  onScrolled.Invoke(scroll_);
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                    float tweenTime, std::function<void()> onComplete) {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) {
    LogWarning(fmt::format("No cell {} to jump to (the list has {})", dataIndex, NumberOfCells()));
    if (onComplete) onComplete();
    return;
  }
  size_t i = static_cast<size_t>(dataIndex);
  float start = starts_[i];
  float extent = sizes_[i];
  // Start 100, size 40 and spacing 10 become start 90 and extent 50. With both offsets 0.5 and a
  // viewport of 200 the target is 90 + 25 - 100 = 15, before clamping.
  if (useSpacing && dataIndex > 0) {
    start -= spacing;
    extent += spacing;
  }
  float target = Mathf::Clamp(start + cellOffset * extent - scrollerOffset * ViewportSize(), 0.0f, MaxScrollPosition());
  if (tweenTime <= 0.0f) {
    tweening_ = false;
    SetScrollPosition(target);
    if (onComplete) onComplete();
    return;
  }
  tweening_ = true;
  tweenFrom_ = scroll_;
  tweenTo_ = target;
  tweenTime_ = tweenTime;
  tweenElapsed_ = 0.0f;
  tweenDone_ = std::move(onComplete);
}

void RecyclingList::OnDrag(const Vector2& canvasDelta) {
  if (!isActiveAndEnabled()) return;
  tweening_ = false;
  // Content follows the finger: dragging up scrolls a vertical list down.
  SetScrollPosition(scroll_ + (direction == ScrollDirection::Vertical ? canvasDelta.y : -canvasDelta.x));
}

void RecyclingList::Update() {
  if (!tweening_) return;
  tweenElapsed_ += Time::unscaledDeltaTime();
  float t = Mathf::Clamp01(tweenElapsed_ / tweenTime_);
  // Progress 0.25 eases to 0.125, 0.5 stays 0.5 and 0.75 becomes 0.875.
  float e = t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);  // in-out quad
  SetScrollPosition(Mathf::LerpUnclamped(tweenFrom_, tweenTo_, e));
  if (t >= 1.0f) {
    tweening_ = false;
    // The callback is moved to a local and the tween is already marked finished, so the callback
    // may start another tweened jump without disturbing the one that just ended.
    if (auto done = std::move(tweenDone_)) done();
  }
}

void RecyclingList::Place(GameObject& cell, int dataIndex) const {
  UIRect* r = cell.GetComponent<UIRect>();
  if (!r) r = &cell.AddComponent<UIRect>();
  size_t i = static_cast<size_t>(dataIndex);
  float offset = starts_[i] - scroll_;
  if (direction == ScrollDirection::Vertical) {
    r->anchorMin = {0.0f, 1.0f};
    r->anchorMax = {1.0f, 1.0f};
    r->pivot = {0.5f, 1.0f};
    r->sizeDelta = {0.0f, sizes_[i]};
    // Canvas y points up while a vertical list runs down from the top edge, hence the minus sign.
    r->anchoredPosition = {0.0f, -offset};
  } else {
    r->anchorMin = {0.0f, 0.0f};
    r->anchorMax = {0.0f, 1.0f};
    r->pivot = {0.0f, 0.5f};
    r->sizeDelta = {sizes_[i], 0.0f};
    r->anchoredPosition = {offset, 0.0f};
  }
}

void RecyclingList::Refresh() {
  int first = -1, last = -1;
  if (!sizes_.empty()) {
    float lo = scroll_, hi = scroll_ + ViewportSize();
    // The first cell ending after the viewport's start, through the last starting before its end.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), lo);
    // With starts 10 and 55, sizes 40 and 60 and scroll 50, the search lands on cell 0; that cell
    // ends at 50, not after it, so the next line steps on to cell 1.
    int i = std::max(0, static_cast<int>(it - starts_.begin()) - 1);
    if (starts_[static_cast<size_t>(i)] + sizes_[static_cast<size_t>(i)] <= lo && i + 1 < NumberOfCells()) ++i;
    for (; i < NumberOfCells() && starts_[static_cast<size_t>(i)] < hi; ++i) {
      if (first < 0) first = i;
      last = i;
    }
    // An empty viewport could still match a cell starting before it, so the range is reset.
    if (hi <= lo) first = last = -1;
  }
  visible_ = {first, last};
  // Cells out of view go back to the pool first, so the delegate can reuse them at once.
  for (auto it = shown_.begin(); it != shown_.end();) {
    GameObject* go = it->cell.Get();
    if (!go || go->IsDestroying() || it->dataIndex < first || it->dataIndex > last) {
      if (go && !go->IsDestroying()) Recycle(*go);
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i >= 0 && i <= last; ++i) {
    if (!GetCellAtDataIndex(i) && delegate_) shown_.push_back({i, Ref<GameObject>(&delegate_->GetCellView(*this, i, i))});
  }
  // Every shown cell is placed again, not just new ones, because each offset depends on scroll_.
  for (Shown& s : shown_)
    if (GameObject* go = s.cell.Get()) Place(*go, s.dataIndex);
}

}  // namespace engine

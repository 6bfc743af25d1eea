#pragma once
// A scroll list that keeps cells only for the data it shows.
//
// A delegate answers how many cells there are, how long each is along the
// scroll axis, and which cell object shows a data index; it takes that object
// from the list's pool with GetCell(template). Cells that scroll out of view go
// back to the pool (deactivated) and are handed out again for other indices.
// Vertical lists run top to bottom, horizontal ones left to right. Cells sit
// under `content` (the list's own object when unset). Positions and sizes are
// in the list's own (unscaled) canvas units.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RecyclingList;

class IRecyclingListDelegate {
 public:
  virtual ~IRecyclingListDelegate() = default;
  virtual int GetNumberOfCells(RecyclingList& list) = 0;
  virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
  // The cell showing `dataIndex`, filled in; `cellIndex` is its row in the list.
  virtual GameObject& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

enum class ScrollDirection { Vertical, Horizontal };

class RecyclingList : public Component, public IDragHandler {
 public:
  ScrollDirection direction = ScrollDirection::Vertical;
  float spacing = 0.0f;
  // Space before the first and after the last cell.
  float padding = 0.0f;
  Transform* content = nullptr;
  // Runs with the scroll position whenever it changes.
  UIEvent<float> onScrolled;

  IRecyclingListDelegate* Delegate() const { return delegate_; }
  void SetDelegate(IRecyclingListDelegate* d) { delegate_ = d; }

  // A cell made from the template: a pooled one when there is one, else a new instance.
  GameObject& GetCell(const Prefab& cellTemplate);

  // Asks the delegate again for everything and rebuilds the shown cells.
  void ReloadData();
  // Scrolls so that the cell of `dataIndex` sits at `cellOffset` (0 its start,
  // 1 its end) of itself, placed `scrollerOffset` (0..1) down the viewport; with
  // `useSpacing` the spacing before the cell counts as part of it. The scroll is
  // kept inside the content. tweenTime 0 jumps at once; onComplete runs when there.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                       float tweenTime = 0.0f, std::function<void()> onComplete = {});

  // Distance scrolled from the start, 0..MaxScrollPosition().
  float ScrollPosition() const { return scroll_; }
  void SetScrollPosition(float position);
  float MaxScrollPosition() const;
  float ViewportSize() const;
  float ContentSize() const;
  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  // Start of a cell along the scroll axis.
  float CellStart(int dataIndex) const;
  // First and last data index shown, or (-1, -1) when nothing is.
  std::pair<int, int> VisibleRange() const { return visible_; }
  GameObject* GetCellAtDataIndex(int dataIndex) const;
  size_t PooledCount() const;
  bool IsTweening() const { return tweening_; }

  void OnBeginDrag() override {}
  void OnDrag(const Vector2& canvasDelta) override;
  void OnEndDrag() override {}
  void Update() override;
  std::string TypeName() const override { return "RecyclingList"; }

 private:
  struct Shown {
    int dataIndex;
    Ref<GameObject> cell;
  };
  Transform& Content() const;
  void Refresh();
  void Recycle(GameObject& cell);
  void Place(GameObject& cell, int dataIndex) const;

  IRecyclingListDelegate* delegate_ = nullptr;
  std::vector<float> sizes_, starts_;
  std::vector<Shown> shown_;
  std::vector<std::pair<std::string, Ref<GameObject>>> pool_;
  std::pair<int, int> visible_{-1, -1};
  float scroll_ = 0.0f;
  bool tweening_ = false;
  float tweenFrom_ = 0.0f, tweenTo_ = 0.0f, tweenTime_ = 0.0f, tweenElapsed_ = 0.0f;
  std::function<void()> tweenDone_;
};

// Marks a cell with the template it was made from, so the pool hands it out for that template only.
class RecyclingCell : public Component {
 public:
  std::string templateName;
  std::string TypeName() const override { return "RecyclingCell"; }
};

}  // namespace engine

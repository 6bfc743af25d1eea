#pragma once
// A list view: one cell per element of a data sequence, instantiated from one
// template under a content root and filled with its element.
//
// InitializeView always starts from scratch: every cell found on the view's
// object and below it is destroyed first (at once without a running game,
// else at the end of the frame; cells already on their way out are not
// counted), so the view holds exactly one cell per element, in model order.
// The model is read again on every RefreshView, so changed elements show
// after RefreshViews; a different element count needs a new InitializeView.
#include <string_view>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/flow/views/IViewBaseDelegate.h"
#include "game/flow/views/ViewElementCore.h"

namespace MVC::Shared {

template <typename TView, typename TData>
class ViewBase : public engine::Component {
 public:
  engine::Ref<engine::Transform> contentRoot;
  engine::Prefab viewElementPrefab;
  IViewBaseDelegate<TView, TData>* viewDelegate = nullptr;

  const std::vector<engine::Ref<TView>>& Views() const { return views_; }
  void Views(std::vector<engine::Ref<TView>> views) { views_ = std::move(views); }
  const std::vector<TData>& Model() const { return model_; }
  void Model(std::vector<TData> model) { model_ = std::move(model); }

  virtual void InitializeView(IViewBaseDelegate<TView, TData>* delegate, const engine::Prefab& elementPrefab,
                              std::vector<TData> model) {
    viewDelegate = delegate;
    Clear();
    viewElementPrefab = elementPrefab;
    model_ = std::move(model);
    views_.clear();
    Populate();
  }

  virtual void RefreshView(size_t index) {
    if (!viewDelegate || index >= model_.size()) return;
    if (TView* cell = viewDelegate->RefreshCell(*this, index)) cell->SetData(model_[index]);
  }
  virtual void OnViewCreated(size_t viewIndex) {}

  void RefreshViews() {
    for (size_t i = 0; i < views_.size(); ++i) RefreshView(i);
  }

  // The cell at position i; nullptr outside the cells or once that cell is gone.
  TView* Item(size_t i) const { return i < views_.size() ? views_[i].Get() : nullptr; }
  TView* operator[](size_t i) const { return Item(i); }
  size_t Count() const { return views_.size(); }
  auto begin() const { return views_.begin(); }
  auto end() const { return views_.end(); }

  void LogMessage(std::string_view message) const { LogLine(message); }

 private:
  void Clear() {
    views_.clear();
    for (TView* cell : gameObject().template GetComponentsInChildren<TView>())
      if (!cell->gameObject().IsDestroying()) views_.emplace_back(cell);
    while (!views_.empty()) {
      engine::Ref<TView> first = views_.front();
      views_.erase(views_.begin());
      TView* cell = first.Get();
      if (!cell) continue;
      engine::GameObject& object = cell->gameObject();
      if (&object == &gameObject()) {
        scene().Destroy(*cell);  // a cell on the view itself: only the component goes
      } else if (engine::Runtime::Current()) {
        scene().Destroy(object);
      } else {
        scene().DestroyImmediate(object);
      }
    }
  }

  void Populate() {
    engine::Transform* parent = contentRoot ? contentRoot.Get() : &transform();
    for (size_t index = 0; index < model_.size(); ++index) {
      engine::GameObject& made = scene().Instantiate(viewElementPrefab, parent);
      made.transform().SetLocalPosition(engine::Vec3::zero);
      made.transform().SetLocalScale(engine::Vec3::one);
      TView* cell = made.template GetComponentInChildren<TView>(true);
      if (!cell) LogMessage("The cell template " + viewElementPrefab.name + " has no cell component");
      views_.emplace_back(cell);
      RefreshView(index);
      OnViewCreated(index);
    }
  }

  std::vector<engine::Ref<TView>> views_;
  std::vector<TData> model_;
};

}  // namespace MVC::Shared

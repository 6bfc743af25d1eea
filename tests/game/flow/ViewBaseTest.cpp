/*
 * Checks that a ViewBase keeps one cell per model element, in order, when it is built, rebuilt and
 * refreshed. NumberView is both the view and its own delegate: it hands itself, a cell prefab and
 * the model to InitializeView, and answers the callbacks that follow. NumberCell writes down what
 * it is given, which the tests read back.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/flow/views/ViewBase.h"

using namespace MVC::Shared;

namespace {

struct NumberCell : ViewElementCore<int> {
  // Keeps every value received and not just the last, so a cell set twice by one refresh would
  // show up.
  std::vector<int> shown;
  void SetData(const int& data) override { shown.push_back(data); }
};

struct NumberView : ViewBase<NumberCell, int>, IViewBaseDelegate<NumberCell, int> {
  std::vector<size_t> created;
  NumberCell* RefreshCell(ViewBase<NumberCell, int>& view, size_t index) override { return view.Item(index); }
  void OnViewCreated(size_t index) override { created.push_back(index); }
  void Show(std::vector<int> model) { InitializeView(this, CellTemplate(), std::move(model)); }
  static engine::Prefab CellTemplate() {
    return {"Cell", [](engine::GameObject& root) { root.AddComponent<NumberCell>(); }};
  }
};

struct ViewBaseFixture : testing::Test {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  NumberView* view = nullptr;
  engine::Transform* content = nullptr;
  ViewBaseFixture() {
    engine::GameObject& root = scene.CreateObject("List");
    content = &scene.CreateObject("Content", &root.transform()).transform();
    view = &root.AddComponent<NumberView>();
    view->contentRoot = content;
  }
  std::vector<int> FirstShown() const {
    std::vector<int> out;
    // The first value is the one given when the cell was built; front needs at least one SetData
    // call.
    for (const auto& cell : *view) out.push_back(cell->shown.front());
    return out;
  }
};

}  // namespace

TEST_F(ViewBaseFixture, BuildsOneCellPerElementInModelOrderUnderTheContentRoot) {
  // A scaled parent shows that cells get a local scale of one, and do not make up for the parent's
  // scale.
  content->SetLocalScale({2, 2, 2});
  view->Show({7, 8, 9});
  ASSERT_EQ(view->Count(), 3u);
  EXPECT_EQ(FirstShown(), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(view->created, (std::vector<size_t>{0, 1, 2}));
  for (const auto& cell : *view) {
    EXPECT_EQ(cell->transform().parent(), content);
    EXPECT_EQ(cell->transform().localScale(), engine::Vec3::one);
  }
}

TEST_F(ViewBaseFixture, ReinitializingReplacesEveryCellEvenWithinOneFrame) {
  view->Show({1, 2, 3});
  view->Show({1, 2, 3});
  EXPECT_EQ(view->Count(), 3u);
  // Replaced cells are still destroyed objects waiting to go until the frame ends, so the children
  // are counted after a step.
  runtime.Step(0.02f);
  EXPECT_EQ(content->childCount(), 3u);
  EXPECT_EQ(FirstShown(), (std::vector<int>{1, 2, 3}));

  view->Show({});
  runtime.Step(0.02f);
  EXPECT_EQ(view->Count(), 0u);
  EXPECT_EQ(content->childCount(), 0u);
}

TEST_F(ViewBaseFixture, RefreshViewsShowsChangedElementsOncePerCell) {
  view->Show({1, 2});
  std::vector<int> model = view->Model();
  model[0] = 10;
  model[1] = 20;
  // Model() without an argument returned a copy above, so the changes have to be handed back
  // before the refresh.
  view->Model(model);
  view->RefreshViews();
  EXPECT_EQ(view->Item(0)->shown, (std::vector<int>{1, 10}));
  EXPECT_EQ(view->Item(1)->shown, (std::vector<int>{2, 20}));
  EXPECT_EQ(view->Item(5), nullptr);
}

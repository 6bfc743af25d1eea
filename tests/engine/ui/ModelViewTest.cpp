/*
 * Checks who owns what a ModelView shows: a preview built from a prefab is gone once another
 * target replaces it, while an object handed to SetTarget outlives its time as the target.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/ui/ModelView.h"

using namespace engine;

TEST(ModelView, OwnsThePreviewsItBuildsButNotTheObjectsItReferences) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& hero = scene.CreateObject("Hero");
  ModelView& view = scene.CreateObject("Preview").AddComponent<ModelView>();

  Ref<GameObject> first(&view.ShowPreview(Prefab{"Gift", [](GameObject&) {}}));
  EXPECT_TRUE(view.OwnsTarget());
  uint64_t version = view.version();
  view.ShowPreview(Prefab{"Rails", [](GameObject&) {}});
  EXPECT_GT(view.version(), version);
  // The step lets a pending destruction finish before the Ref is tested.
  runtime.Step(0.02f);
  EXPECT_FALSE(first);  // the replaced preview is gone

  Ref<GameObject> second(view.target());
  view.SetTarget(&hero);
  runtime.Step(0.02f);
  EXPECT_FALSE(second);
  EXPECT_EQ(view.target(), &hero);
  view.SetTarget(nullptr);
  runtime.Step(0.02f);
  EXPECT_NE(scene.Find("Hero"), nullptr);  // a referenced object stays
}

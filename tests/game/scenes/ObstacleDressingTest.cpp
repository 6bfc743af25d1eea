/*
 * Builds a shipped segment of cones from its template, completes one obstacle by hand and checks
 * the glow of every highlighter in the segment. Obstacles and highlighters are matched by position
 * alone: a highlighter belongs to the completed obstacle when it stands inside that obstacle's
 * box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/hero/obstacles/ObstacleCore.h"
#include "game/hero/obstacles/ObstacleHighlighter.h"
#include "game/scenes/GameSegmentTemplates.h"

namespace {

using namespace engine;

// A shipped hazard segment as the game dresses it: passing one obstacle volume lights up the
// hazards standing in it, and only those.
TEST(GameSegmentTemplates, APassedObstacleLightsUpItsOwnHazards) {
  // The audio manager is shared by the whole process, so what earlier tests left in it is cleared
  // first.
  AudioManager::Instance().Reset();
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Segments");
  AssetRegistry registry;
  Orvn::GameSegmentTemplates templates(std::filesystem::path(SKATELINE_SOURCE_DIR) / "content", registry);
  const Prefab* segment = templates.Find("straight-hazards-cones");
  ASSERT_NE(segment, nullptr);
  GameObject& root = scene.Instantiate(*segment);
  runtime.Step(0.02f);

  std::vector<Orvn::ObstacleHighlighter*> lights;
  root.GetComponentsInChildren<Orvn::ObstacleHighlighter>(lights, true);
  ASSERT_GE(lights.size(), 2u) << "every cone stands in an obstacle volume";
  std::vector<Orvn::ObstacleCore*> obstacles;
  root.GetComponentsInChildren<Orvn::ObstacleCore>(obstacles, true);
  Orvn::ObstacleCore* first = nullptr;
  // Picks an obstacle whose box holds the first highlighter, so at least one light is sure to be
  // expected on. If several boxes hold it, the last one wins.
  for (Orvn::ObstacleCore* o : obstacles)
    if (o->gameObject().GetComponent<BoxCollider>()->bounds().Contains(lights.front()->transform().position())) first = o;
  ASSERT_NE(first, nullptr);

  // No hero rides here: completion is called directly, then 20 steps of 0.02 give the glow 0.4
  // seconds to reach 0.7.
  first->OnCompleted();
  runtime.Run(20, 0.02f);
  const Bounds passed = first->gameObject().GetComponent<BoxCollider>()->bounds();
  for (Orvn::ObstacleHighlighter* light : lights) {
    const Material* m = light->gameObject().GetComponent<MeshRenderer>()->material();
    // The fallback of 0 makes a material without this value read as unlit.
    const float power = m->GetFloat(Orvn::ObstacleHighlighter::kAmbientPower, 0.0f);
    if (passed.Contains(light->transform().position())) EXPECT_NEAR(power, 0.7f, 1e-3f) << light->gameObject().name();
    else EXPECT_EQ(power, 0.0f) << "a hazard further on lit up";
  }
}

}  // namespace

#pragma once
// Segment templates and generators for tests and benchmarks: each template is
// a root with a SplinePath, shaped as the game's straights, corners, slopes
// and loops are.
#include <memory>
#include <string>
#include <vector>

#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/spline/PathShapes.h"

namespace kit {

using namespace engine;

inline Prefab PathTemplate(std::string name, std::vector<SplinePoint> points) {
  return Prefab{std::move(name), [points](GameObject& root) { root.AddComponent<SplinePath>(points); }};
}

struct Templates {
  Prefab straight = PathTemplate("Straight", shapes::Straight(20));
  Prefab left = PathTemplate("CornerLeft", shapes::Corner(8, -1));
  Prefab right = PathTemplate("CornerRight", shapes::Corner(8, 1));
  Prefab slope = PathTemplate("Slope", shapes::Slope(30, 6));
  Prefab climb = PathTemplate("ClimbingCorner", shapes::Corner(10, 1, 4));
  Prefab loop = PathTemplate("Loop", shapes::Loop(6, 2));

  std::vector<const Prefab*> All() const { return {&straight, &left, &right, &slope, &climb, &loop}; }
};

inline SegmentSequence List(std::string name, std::vector<const Prefab*> templates, int count = 0,
                            TemplateOrder order = TemplateOrder::InOrder) {
  SegmentSequence s;
  s.name = std::move(name);
  s.templates = std::move(templates);
  s.spawnCount = count;
  s.order = order;
  return s;
}

// A generator of one kit level: `count` segments drawn at random from every template shape.
inline LevelGenerator& RandomLevel(Scene& scene, const Templates& t, int count, uint32_t seed = 7) {
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  g.seed = seed;
  g.levels.push_back({"Main", {List("Start", {&t.straight}), List("Body", t.All(), count - 2, TemplateOrder::Random),
                               List("End", {&t.straight})}});
  return g;
}

}  // namespace kit

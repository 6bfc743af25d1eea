#pragma once
// A small level world for tests and benchmarks: a scene with a level loader wired to
// its collections, gem / heart / key templates, and generators of straight segments
// (each a path, a ground box and a few gem markers) made the way level content makes
// them: a start, a body and a finish sequence in one kit level.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/levelgen/LevelGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "game/core/SharedVariables.h"
#include "game/level/CollectableCollectionAdder.h"
#include "game/level/GemsBuilder.h"
#include "game/level/LevelGeneratorVariableAdder.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelSegmentCollectionAdder.h"
#include "game/level/LevelSettings.h"

namespace levelrig {

using namespace engine;

// Gems laid on the segment's markers, in z order, `gems` of them (or, `loose`, each placed
// itself under the segment, as the shipped templates place theirs).
struct SegmentShape {
  std::vector<SplinePoint> points;
  int gems = 0;
  bool loose = false;
};

inline std::vector<SplinePoint> StraightPoints(float length) {
  return {{Vector3(0, 0, 0)}, {Vector3(0, 0, length * 0.5f)}, {Vector3(0, 0, length)}};
}

// Level at both ends (so segments attach level), `depth` down in the middle.
inline std::vector<SplinePoint> DipPoints(float length, float depth) {
  return {{Vector3(0, 0, 0)}, {Vector3(0, 0, length * 0.25f)}, {Vector3(0, -depth, length * 0.5f)},
          {Vector3(0, 0, length * 0.75f)}, {Vector3(0, 0, length)}};
}

struct LevelRig {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");

  DataAsset gemCurrency, heartCurrency;
  CollectableCollection collectables;
  LevelSegmentCoreCollection segments;
  UnlockableSegmentAssetCollection spawned;
  Orvn::BoolVariable vdEvent;
  Orvn::IntVariable worldIndex;
  std::deque<LevelGeneratorVariable> generatorVariables;
  std::deque<LevelSettings> settings;
  std::deque<Prefab> templates;

  Prefab gem, heart, key;
  LevelLoader* loader = nullptr;
  SplinePath* levelPath = nullptr;

  explicit LevelRig(LevelLoader::RemoteFlags flags = {}) {
    gemCurrency.SetName("Gems");
    heartCurrency.SetName("Hearts");
    gem = Pickup("Gem", gemCurrency);
    heart = Pickup("Heart", heartCurrency);
    key = Prefab{"Key", [](GameObject&) {}};

    GameObject& root = scene.CreateObject("LevelLoader");
    root.SetActive(false);  // wakes up once its fields are set
    levelPath = &scene.CreateObject("LevelPath").AddComponent<SplinePath>();
    loader = &root.AddComponent<LevelLoader>(flags);
    loader->runtimeCollectables = &collectables;
    loader->gemCollectable = {&gem, &gemCurrency};
    loader->heartCollectable = {&heart, &heartCurrency};
    loader->vdEventIsActive = Orvn::BaseReference<bool>(vdEvent);
    loader->runtimeLevelSegmentCollection = &segments;
    loader->runtimeSpawnedSegmentsCollection = &spawned;
    loader->levelPath = levelPath;
    loader->worldIndex = Orvn::BaseReference<int32_t>(worldIndex);
    loader->keyPrefab = &key;
    root.SetActive(true);
  }

  Prefab Pickup(std::string name, DataAsset& currency) {
    return Prefab{name, [this, &currency](GameObject& root) {
                    Collectable& c = root.AddComponent<Collectable>();
                    c.currencyType = &currency;
                    CollectableCollectionAdder& adder = root.AddComponent<CollectableCollectionAdder>();
                    adder.collectable = &c;
                    adder.collection = &collectables;
                  }};
  }

  // A segment template: its path, a ground box along it, and `gems` gems on markers.
  const Prefab& Template(std::string name, SegmentShape shape) {
    return templates.emplace_back(Prefab{name, [this, shape](GameObject& root) {
      root.AddComponent<LevelSegmentCore>();
      root.AddComponent<SplinePath>(shape.points);
      root.AddComponent<LevelSegmentCollectionAdder>().targetCollection = &segments;
      GameObject& ground = scene.CreateObject("Ground", &root.transform());
      const float length = glm::length(shape.points.back().position - shape.points.front().position);
      ground.transform().SetLocalPosition(Vector3(0, -0.25f, length * 0.5f));
      ground.AddComponent<BoxCollider>(BoxColliderDef{.size = Vector3(4.0f, 0.5f, length)});
      for (int i = 0; i < shape.gems; ++i) {
        const Vector3 at(0, 0.5f, length * (i + 1) / (shape.gems + 1));
        if (shape.loose) {
          scene.Instantiate(gem, &root.transform()).transform().SetLocalPosition(at);
          continue;
        }
        GameObject& marker = scene.CreateObject("GemMarker", &root.transform());
        marker.transform().SetLocalPosition(at);
        scene.Instantiate(gem, &marker.transform());
      }
    }});
  }

  // A generator object registered in a fresh generator variable: start, `bodyCount`
  // bodies and a finish, all of `segment`.
  LevelGeneratorVariable& Generator(const Prefab& segment, int bodyCount, GenerationType type = GenerationType::Normal) {
    LevelGeneratorVariable& variable = generatorVariables.emplace_back();
    variable.SetName("Generator" + std::to_string(generatorVariables.size()));
    GameObject& object = scene.CreateObject(variable.name());
    object.SetActive(false);
    LevelGenerator& g = object.AddComponent<LevelGenerator>();
    g.type = type;
    KitLevel level{"Level", {}};
    level.sequences.push_back(SegmentSequence{.name = "Start", .templates = {&segment}});
    level.sequences.push_back(SegmentSequence{.name = "Body", .templates = {&segment}, .spawnCount = bodyCount});
    level.sequences.push_back(SegmentSequence{.name = "Finish", .templates = {&segment}});
    g.levels.push_back(level);
    object.AddComponent<LevelGeneratorVariableAdder>().levelGeneratorVariable = &variable;
    object.SetActive(true);
    return variable;
  }

  LevelSettings& Settings(LevelGeneratorVariable& generator, ::LevelType type = ::LevelType::Obstacles) {
    LevelSettings& s = settings.emplace_back();
    s.SetName("Level" + std::to_string(settings.size()));
    s.levelGenerator = &generator;
    s.levelType = type;
    return s;
  }

  // Loads and steps frames until the level is loaded; the number of loads seen.
  int Load(LevelSettings& s, int32_t index, int maxFrames = 100) {
    int loaded = 0;
    const int id = LevelLoader::onLevelLoaded.Add([&](LevelLoader&) { ++loaded; });
    loader->LoadLevel(&s, index);
    for (int i = 0; i < maxFrames && loader->IsLoading(); ++i) runtime.Step(1.0f / 60.0f);
    LevelLoader::onLevelLoaded.Remove(id);
    return loaded;
  }

  LevelGenerator& ActiveGenerator() const { return *loader->activeGenerator.Get(); }
};

}  // namespace levelrig

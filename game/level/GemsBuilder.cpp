/*
 * Instantiates a gem under each child marker once the level, segment and chance tests pass. The
 * count is reset first, so a build that stops early reports zero.
 */
#include "game/level/GemsBuilder.h"

#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalRandomizer.h"

void GemsBuilder::Build() {
  gemsSpawned_ = 0;
  const engine::LevelSegment* own = segment();
  const engine::LevelGenerator* generator = own ? own->generator() : engine::LevelGenerator::Current();
  const bool testMode = generator && generator->testMode;
  if (currentLevel.Value() <= 2 && !testMode) return;
  // Early segments get a chance of 0 instead of returning here, so their draw is still taken and
  // later draws from the shared randomizer keep their places.
  const float chance = own && own->index() >= noSpawnBeforeSegmentIndex ? chanceToSpawn : 0.0f;
  if (DrawsAt(currentLevel.Value(), testMode)) {
    static GlobalRandomizer fallback;
    const float d = (randomizer ? *randomizer : static_cast<Randomizer&>(fallback)).Next();
    if (chance < d) return;
  }
  if (!gemPrefab || !*gemPrefab) {
    LogError("there is no gem template to place");
    return;
  }
  const std::vector<engine::Transform*> markers = transform().children();  // gems go under them
  for (engine::Transform* marker : markers) {
    scene().Instantiate(*gemPrefab, marker->position(), marker->rotation(), marker);
    ++gemsSpawned_;
  }
}

/*
 * Chooses the next segment template of an endless level. Initialize must run first: it resets the
 * counters, works out how many straights follow the last corner and splits the unlocked kinds into
 * corners and straights. Next then gets a kind from NextKind, which tests the corner chance
 * against a draw and records its choice through OnSpawned, and looks up a template of that kind by
 * name. The random choices share the source that Draws returns, so adding or reordering a draw
 * changes the level that comes out.
 */
#include "game/level/EndlessModeSequence.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/GlobalRandomizer.h"
#include "game/core/ProportionValue.h"
#include "game/level/ISegmentTemplateProvider.h"

namespace {
void LogEndlessError(std::string_view message) { engine::Log::Error(engine::Log::Line("EndlessModeSequence", message)); }
}  // namespace

Randomizer& EndlessModeSequence::Draws() {
  if (randomizer) return *randomizer;
  static GlobalRandomizer fallback;
  return fallback;
}

void EndlessModeSequence::Initialize() {
  ResetSequenceState();
  segmentsSpawned = 0;
  // Straights since the last corner, carried over from the earlier runs of this level.
  int lastCorner = -1;
  const size_t spawned = runtimeSpawnedSegments ? runtimeSpawnedSegments->Count() : 0;
  // With 10 recorded kinds and the last corner at index 6, 10 - 6 - 1 = 3 straights follow it.
  for (size_t i = 0; i < spawned; ++i)
    if ((*runtimeSpawnedSegments)[i] && (*runtimeSpawnedSegments)[i]->isCorner) lastCorner = static_cast<int>(i);
  // With no corner on record, every segment built so far counts as a straight.
  if (lastCorner < 0) segmentsSinceLastCorner = runtimeSegments ? static_cast<int32_t>(runtimeSegments->Count()) : 0;
  else segmentsSinceLastCorner = static_cast<int32_t>(spawned) - lastCorner - 1;
  // Only the last corner and what came after it are ever read again: an endless run that
  // keeps every kind it chose would grow with the distance ridden.
  if (lastCorner > 0) {
    // The corner itself stays, now at index 0, so the next Initialize still counts right: 4 kinds
    // left, 4 - 0 - 1 = 3.
    auto& kinds = runtimeSpawnedSegments->segments;
    kinds.erase(kinds.begin(), kinds.begin() + lastCorner);
  }

  unlockedSegments = segments ? segments->GetAllUnlockedSegments(currentLevel.Value())
                              : std::vector<const UnlockableSegmentAsset*>{};
  corners.clear();
  straights.clear();
  for (const UnlockableSegmentAsset* k : unlockedSegments) (k->isCorner ? corners : straights).push_back(k);
}

// Rises linearly between the two spacings. With the defaults 3, 8 and 0.2, two straights give 0,
// three give 0.2, five give 0.2 + 0.8 * 0.4 = 0.52, and eight or more give 1.
float EndlessModeSequence::CornerChance() const {
  const float since = static_cast<float>(segmentsSinceLastCorner);
  const float lo = minSegmentsBetweenCorners.Value();
  const float hi = maxSegmentsBetweenCorners.Value();
  if (!(lo <= since)) return 0.0f;
  const float span = hi - lo;
  // Equal bounds: the chance is full as soon as the spacing is reached.
  const float t = span > 0.0f ? std::clamp((since - lo) / span, 0.0f, 1.0f) : 1.0f;
  const float min = minCornerSpawnChance.Value();
  return min + (1.0f - min) * t;
}

const UnlockableSegmentAsset* EndlessModeSequence::NextKind() {
  // Cleared first, so a failed pick leaves null here and not the previous kind.
  lastSpawnedSegment = nullptr;
  segmentsSpawned += 1;
  // The call that reaches the limit still chooses a kind: with a limit of 5, the fifth call sets
  // done and returns its segment as usual.
  if (segmentsSpawned >= segmentsToSpawn.Value()) SetDone();

  CornerDirection direction = CornerDirection::Left;
  // Before anything is built there is no end to judge from, and the direction stays Left.
  if (runtimeSegments && runtimeSegments->Count() > 0) {
    if (const LevelSegmentCore* last = (*runtimeSegments)[runtimeSegments->Count() - 1].Get()) {
      const engine::SplineSample end = last->EvaluateEnd();
      direction = GetCornerTowardsCentrePoint(end.forward, centrePoint - end.position, end.up);
    }
  }
  const float chance = CornerChance();
  // Drawn even when the chance is 0, so the corner test takes one draw on each call.
  const float d = Draws().Next();
  std::vector<const UnlockableSegmentAsset*> candidates;
  if (chance > d)
    for (const UnlockableSegmentAsset* c : corners)
      if (c->direction == direction) candidates.push_back(c);
  // No corner turns that way yet: the path runs straight a while longer.
  if (candidates.empty()) candidates = straights;
  const UnlockableSegmentAsset* kind = PickRandomSegment(candidates);
  if (!kind) {
    LogEndlessError(fmt::format("level {}: no unlocked straight to choose from", currentLevel.Value()));
    return nullptr;
  }
  // Recording happens here and not in Next, so callers that use NextKind alone keep the corner
  // spacing up to date too.
  OnSpawned(*kind);
  return kind;
}

const engine::Prefab* EndlessModeSequence::Next() {
  const UnlockableSegmentAsset* kind = NextKind();
  if (!kind) return nullptr;
  const LevelSegmentAsset* chosen = kind->PickRandomSegment(Draws());
  if (!chosen) {
    LogEndlessError(fmt::format("kind \"{}\" has no template that can be chosen", kind->name));
    return nullptr;
  }
  // The chosen asset only names its template; the provider turns that name into a prefab.
  const engine::Prefab* prefab = templates ? templates->Find(chosen->segmentRepresentation) : nullptr;
  if (!prefab) LogEndlessError(fmt::format("no segment template is named \"{}\"", chosen->segmentRepresentation));
  return prefab;
}

CornerDirection EndlessModeSequence::GetCornerTowardsCentrePoint(engine::Vector3 endDir, engine::Vector3 dirToCentre,
                                                                 engine::Vector3) {
  // The turn is judged about the world's up, whatever the path's roll at its end.
  const int s = AngleDir(endDir, dirToCentre, engine::Vector3(0.0f, 1.0f, 0.0f));
  if (s < 0) return CornerDirection::Left;
  if (s > 0) return CornerDirection::Right;
  return Draws().Next() > 0.5f ? CornerDirection::Right : CornerDirection::Left;
}

const UnlockableSegmentAsset* EndlessModeSequence::PickRandomSegment(
    const std::vector<const UnlockableSegmentAsset*>& validSegments) {
  std::vector<ProportionValue<const UnlockableSegmentAsset*>> weighted;
  weighted.reserve(validSegments.size());
  for (const UnlockableSegmentAsset* k : validSegments) weighted.push_back({static_cast<double>(k->spawnChanceWeight), k});
  // Null when nothing could be chosen, which NextKind reports as an error.
  const auto* chosen = ProportionValue<const UnlockableSegmentAsset*>::ChooseByRandom(weighted, &Draws());
  return chosen ? chosen->Value : nullptr;
}

void EndlessModeSequence::OnSpawned(const UnlockableSegmentAsset& segment) {
  lastSpawnedSegment = &segment;
  if (runtimeSpawnedSegments) runtimeSpawnedSegments->Add(&segment);
  segmentsSinceLastCorner = segment.isCorner ? 0 : segmentsSinceLastCorner + 1;
}

// The sign tells the side: forward (0,0,1) and target (1,0,0) cross to (0,1,0), which gives 1 with
// up (0,1,0), and the caller reads that as Right.
int EndlessModeSequence::AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up) {
  const float dir = glm::dot(glm::cross(fwd, targetDir), up);
  if (dir > 0.0f) return 1;
  if (dir < 0.0f) return -1;
  return 0;
}

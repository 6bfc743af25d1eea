/*
 * Copies the kind the level's sequence picked last onto the segment being built. It goes from the
 * segment's core to its generator, picks the level and sequence entry by the core's indices, then
 * tries each sequence class that keeps a lastSpawnedSegment.
 */
#include "game/level/SegmentKindRecorder.h"

#include "engine/levelgen/LevelGenerator.h"
#include "game/level/EndlessModeSequence.h"
#include "game/level/LevelSegmentCore.h"
#include "game/level/MasterSequence.h"
#include "game/level/TutorialSequence.h"

void SegmentKindRecorder::Build() {
  auto* core = dynamic_cast<LevelSegmentCore*>(segment());
  engine::LevelGenerator* generator = core ? core->generator() : nullptr;
  if (!generator || generator->levels.empty() || core->sequenceIndex() < 0) return;
  const engine::KitLevel& level = generator->LevelAt(core->levelIndex());
  // Negative indices have already returned above, so the cast to size_t cannot wrap round to a
  // huge value.
  if (static_cast<size_t>(core->sequenceIndex()) >= level.sequences.size()) return;
  const engine::CustomSequence* custom = level.sequences[core->sequenceIndex()].customSequence;
  // A custom sequence of another class, or none, fails all three casts and the kind is cleared.
  if (auto* sequence = dynamic_cast<const MasterSequence*>(custom))
    core->SetKind(sequence->lastSpawnedSegment);
  else if (auto* tutorial = dynamic_cast<const TutorialSequence*>(custom))
    core->SetKind(tutorial->lastSpawnedSegment);
  else if (auto* endless = dynamic_cast<const EndlessModeSequence*>(custom))
    core->SetKind(endless->lastSpawnedSegment);
  else
    core->SetKind(nullptr);
}

#include "game/hero/core/RunDistanceCounter.h"

#include <algorithm>

#include "engine/levelgen/LevelGenerator.h"
#include "engine/levelgen/SegmentProjector.h"
#include "engine/math/Math.h"
#include "game/hero/core/CharacterCore.h"

namespace Orvn {

void RunDistanceCounter::Restart() {
  entered_ = -1;
  enteredStart_ = 0.0;
  farthest_ = 0.0;
  written_ = 0;
}

void RunDistanceCounter::Update() {
  // Someone else set the distance (a level load back to 0): a new run.
  if (outDistance.Value() != written_) Restart();
  const CharacterCore* hero = core.Get();
  engine::SegmentProjector* projector = hero ? hero->ProjectedPlayer() : nullptr;
  const engine::LevelSegment* on = projector ? projector->currentSegment() : nullptr;
  engine::LevelGenerator* generator = on ? on->generator() : nullptr;
  if (!on || !generator) return;
  if (generator != generator_.Get()) {
    Restart();
    generator_ = generator;
  }
  if (entered_ < 0) {
    // The run starts at the first live segment (the level's first).
    const engine::LevelSegment* first = generator->segments().empty() ? nullptr : generator->segments().front().Get();
    if (!first || first->index() > on->index()) return;
    entered_ = first->index();
  }
  // Into a later segment: the ones passed on the way add their lengths.
  while (entered_ < on->index()) {
    const engine::LevelSegment* passed = generator->SegmentAt(entered_);
    if (passed) enteredStart_ += passed->length();
    ++entered_;
  }
  if (on->index() != entered_) return;  // back on one it rode before: nothing new
  farthest_ = std::max(farthest_, enteredStart_ + projector->segmentPercent() * on->length());
  const int now = engine::Mathf::RoundToInt(static_cast<float>(kPlayerUnitsPerWorldUnit * farthest_));
  if (now == written_) return;
  written_ = now;
  outDistance.Value(now);
}

}  // namespace Orvn

#include "engine/levelgen/SegmentProjector.h"

#include <algorithm>

#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Distances closer than this count as a tie, settled for the later segment.
constexpr double kTie = 1e-4;
}  // namespace

void SegmentProjector::SetGenerator(LevelGenerator* generator) { generator_ = generator; }

LevelGenerator* SegmentProjector::generator() const {
  LevelGenerator* g = generator_.Get();
  return g ? g : LevelGenerator::Current();
}

LevelSegment* SegmentProjector::currentSegment() const {
  LevelSegment* s = current_.Get();
  return s && !s->IsDestroying() ? s : nullptr;
}

LevelSegment* SegmentProjector::lastSegment() const {
  LevelSegment* s = last_.Get();
  return s && !s->IsDestroying() ? s : nullptr;
}

int SegmentProjector::currentSegmentIndex() const {
  LevelSegment* s = currentSegment();
  return s ? s->index() : -1;
}

Transform& SegmentProjector::Tracked() const {
  Transform* t = target.Get();
  return t ? *t : transform();
}

double SegmentProjector::percent() const {
  LevelSegment* on = currentSegment();
  LevelGenerator* g = on ? on->generator() : nullptr;
  if (!g) return 0.0;
  double before = 0.0, total = 0.0;
  for (const Ref<LevelSegment>& s : g->segments()) {
    if (!s) continue;
    double len = s->length();
    if (s->index() < on->index()) before += len;
    total += len;
  }
  if (total <= 0.0) return 0.0;
  return std::clamp((before + segmentPercent_ * on->length()) / total, 0.0, 1.0);
}

void SegmentProjector::ResetSegment() {
  current_.Reset();
  segmentPercent_ = 0.0;
}

void SegmentProjector::UpdateProjection() {
  LevelGenerator* g = generator();
  if (g && !g->projector()) g->SetProjector(this);
  const std::vector<Ref<LevelSegment>> none;
  const std::vector<Ref<LevelSegment>>& live = g ? g->segments() : none;
  const Vector3 position = Tracked().position();

  struct Best {
    LevelSegment* segment = nullptr;
    double distance = std::numeric_limits<double>::infinity();
    double percent = 0.0;
  };
  auto search = [&](size_t first, size_t last) {
    Best best;
    for (size_t i = first; i < last; ++i) {
      LevelSegment* s = live[i].Get();
      if (!s || s->IsDestroying()) continue;
      double percent = 0.0, distance = 0.0;
      if (SplinePath* path = s->path()) {
        SplineSample hit = path->Project(position);
        percent = hit.percent;
        distance = Distance(hit.position, position);
      } else {
        distance = Distance(s->transform().position(), position);
      }
      if (distance < best.distance - kTie || (distance <= best.distance + kTie && best.segment &&
                                               s->index() > best.segment->index()))
        best = {s, distance, percent};
    }
    return best;
  };

  Best best;
  LevelSegment* was = currentSegment();
  if (was && was->generator() == g && !live.empty()) {
    // The segments around the current one first; the object left them when the nearest point
    // is the far end of the first or last of them.
    int at = was->index() - live.front()->index();
    size_t first = static_cast<size_t>(std::max(at - 1, 0));
    size_t last = std::min(live.size(), static_cast<size_t>(at + 3));
    best = search(first, last);
    bool leftWindow = !best.segment || (best.segment == live[first].Get() && first > 0 && best.percent <= 0.0) ||
                      (best.segment == live[last - 1].Get() && last < live.size() && best.percent >= 1.0);
    if (leftWindow) best = search(0, live.size());
  } else {
    best = search(0, live.size());
  }
  LevelSegment* now = best.segment && best.distance <= maxDistance ? best.segment : nullptr;
  segmentPercent_ = now ? best.percent : 0.0;
  if (now == was) return;

  current_ = now;
  if (now) last_ = now;
  GameObject& tracked = Tracked().gameObject();
  if (was) onSegmentExit.Invoke(tracked, *was);
  if (now) {
    onSegmentEnter.Invoke(tracked, *now);
    if (LevelGenerator* owner = now->generator(); owner && owner->projector() == this)
      owner->EnterLevel(now->levelIndex());
  }
}

}  // namespace engine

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
  // The object's distance and percent on a segment; false when it is certainly farther than
  // `limit` (then it was not measured).
  auto measure = [&](LevelSegment& s, double limit, double& distance, double& percent) {
    if (SplinePath* path = s.path()) {
      SplineSample hit;
      if (!path->ProjectWithin(position, limit, hit)) return false;
      percent = hit.percent;
      distance = Distance(hit.position, position);
    } else {
      distance = Distance(s.transform().position(), position);
    }
    return true;
  };
  // In path order, a segment takes over when it is nearer (ties going to the later one). One
  // farther than the best so far + kTie could neither win nor tie: it is not measured. `known`,
  // when given, is live[first] or live[first + 1], measured already; a single segment before it
  // matters only when nearer than it by more than kTie (else it takes over from that one), so
  // that one is measured no farther.
  auto search = [&](size_t first, size_t last, const Best* known, size_t knownAt) {
    Best best;
    for (size_t i = first; i < last; ++i) {
      LevelSegment* s = live[i].Get();
      if (!s || s->IsDestroying()) continue;
      double percent = 0.0, distance = 0.0;
      if (known && i == knownAt) {
        distance = known->distance;
        percent = known->percent;
      } else {
        const double limit = known && i + 1 == knownAt ? known->distance - kTie : best.distance + kTie;
        if (!measure(*s, limit, distance, percent)) continue;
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
    // is the far end of the first or last of them. The current one is measured first: the
    // object is usually on it, and its distance bounds the search of the others.
    int at = was->index() - live.front()->index();
    size_t first = static_cast<size_t>(std::max(at - 1, 0));
    size_t last = std::min(live.size(), static_cast<size_t>(at + 3));
    Best current;
    const bool inWindow = at >= 0 && static_cast<size_t>(at) < live.size() && live[at].Get() == was;
    if (inWindow) {
      current.segment = was;
      measure(*was, std::numeric_limits<double>::infinity(), current.distance, current.percent);
    }
    best = search(first, last, inWindow ? &current : nullptr, static_cast<size_t>(at));
    bool leftWindow = !best.segment || (best.segment == live[first].Get() && first > 0 && best.percent <= 0.0) ||
                      (best.segment == live[last - 1].Get() && last < live.size() && best.percent >= 1.0);
    if (leftWindow) best = search(0, live.size(), nullptr, 0);
  } else {
    best = search(0, live.size(), nullptr, 0);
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

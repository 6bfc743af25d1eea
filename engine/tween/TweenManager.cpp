/*
 * Moves tweens forward once per frame and hands their setters the eased values. Records live in
 * reusable slots named by index and generation, so handles and list entries go stale when End
 * raises the generation. Step passes each live entry to Advance, which uses up the delay, has
 * Begin read the start value and Apply write the result, and calls End after the last loop.
 * Getters, setters and callbacks may kill their own tween, so liveness is checked again after they
 * run. Dead entries and their slots wait for Compact, which does nothing during a step.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Absorbs float rounding when frame times add up to a duration exactly (60 x 1/60 s).
constexpr float kEndTolerance = 1e-6f;

// Runs a function kept in a record. It is moved out first because it may kill its own tween
// (which clears the record); it goes back unless the tween died or the call replaced it.
template <typename Fn, typename... A>
bool CallKept(TweenRecord& r, uint32_t generation, Fn& slot, A&&... args) {
  if (!slot) return r.generation == generation;
  Fn fn = std::move(slot);
  // A moved-from std::function is in an unspecified state; once cleared, a filled slot after the
  // call means the callback was replaced.
  slot = nullptr;
  fn(std::forward<A>(args)...);
  if (r.generation != generation) return false;
  if (!slot) slot = std::move(fn);
  return true;
}

Quaternion ToQuat(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }

// A decaying oscillation over 0..1 that starts and ends at 0: `segments` swings, the first
// reaching 1, each later one smaller, the ones away from the punch scaled by `elasticity`.
float PunchWave(float t, int segments, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  auto point = [&](int i) {
    if (i <= 0 || i >= segments) return 0.0f;
    // With 4 segments and elasticity 0.5 the points are 0, 1, -0.33, 0.33 and 0. Apply passes at
    // least 2 segments, so the divisor is not 0.
    float decay = 1.0f - static_cast<float>(i - 1) / static_cast<float>(segments - 1);
    return i % 2 == 1 ? decay : -decay * elasticity;
  };
  float x = t * static_cast<float>(segments);
  // Just below t = 1, rounding could make x equal to segments; the cap keeps k + 1 a valid point.
  int k = std::min(segments - 1, static_cast<int>(x));
  float u = x - static_cast<float>(k);
  float smooth = Easing::Evaluate(Ease::InOutSine, u);
  float a = point(k), b = point(k + 1);
  return a + (b - a) * smooth;
}

float Distance(const TweenRecord& r) {
  if (r.mode == TweenMode::Slerp) return Angle(ToQuat(r.from), ToQuat(r.to));
  // A punch's end value is already an offset, so its own length is the distance.
  Vector4 d = r.mode == TweenMode::Punch ? r.to : r.to - r.from;
  float sum = 0.0f;
  for (int i = 0; i < r.dims; ++i) sum += d[i] * d[i];
  return std::sqrt(sum);
}

}  // namespace

TweenManager::TweenManager() { Reserve(kReservedRecords); }

TweenManager::TweenManager(Runtime& runtime) : runtime_(&runtime) {
  Reserve(kReservedRecords);
  hook_ = runtime.AddFrameHook([this] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
  // The hook captures this, so it must not outlive the manager.
  if (runtime_) runtime_->RemoveHook(hook_);
}

Tween TweenManager::Create(TweenDef def) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.push_back(std::make_unique<TweenRecord>());
  }
  TweenRecord& r = *records_[index];
  // The slot's generation survives the reset, or handles to its earlier tween could match the new
  // one.
  uint32_t generation = r.generation;
  r = TweenRecord{};
  r.generation = generation;
  r.live = true;
  r.getter = std::move(def.getter);
  r.setter = std::move(def.setter);
  r.to = def.end;
  r.duration = def.duration > 0.0f ? def.duration : 0.0f;
  r.dims = def.dims;
  r.mode = def.mode;
  r.vibrato = std::max(0, def.vibrato);
  r.elasticity = Mathf::Clamp01(def.elasticity);
  if (def.link) {
    r.link = Ref<Object>(const_cast<Object*>(def.link));
    r.linked = true;
  }
  active_.push_back({index, generation});
  return Tween(*this, index, generation);
}

// The free slots must be listed before the records are made, as the loop's bound is the old record
// count. From empty, a count of 4 pushes 3, 2, 1, 0, and Create takes 0 from the back.
void TweenManager::Reserve(size_t count) {
  records_.reserve(count);
  free_.reserve(count);
  active_.reserve(count);
  retired_.reserve(count);
  // Free slots handed out lowest first, as new ones would be: a tween gets the slot it always did.
  for (size_t i = count; i-- > records_.size();) free_.push_back(static_cast<uint32_t>(i));
  while (records_.size() < count) records_.push_back(std::make_unique<TweenRecord>());
}

bool TweenManager::Alive(uint32_t index, uint32_t generation) const {
  const TweenRecord& r = *records_[index];
  return r.live && r.generation == generation;
}

TweenRecord* TweenManager::Resolve(uint32_t index, uint32_t generation) {
  return index < records_.size() && Alive(index, generation) ? records_[index].get() : nullptr;
}

void TweenManager::Begin(uint32_t index) {
  TweenRecord& r = *records_[index];
  uint32_t generation = r.generation;
  // Set before any kept function runs, so that completing the tween from its getter does not begin
  // it a second time.
  r.started = true;
  if (r.getter) {
    // Moved out like any kept function: a getter may kill its own tween.
    TweenRecord::Getter get = std::move(r.getter);
    r.getter = nullptr;
    Vector4 start = get();
    if (r.generation != generation) return;
    r.getter = std::move(get);
    r.from = start;
  }
  // Comes before the speed step, which measures the distance to the final end value. A punch is
  // left alone, as its end is an offset in any case.
  if (r.relative) {
    if (r.mode == TweenMode::Slerp) {
      Quaternion q = ToQuat(r.from) * ToQuat(r.to);
      r.to = Vector4(q.x, q.y, q.z, q.w);
    } else if (r.mode == TweenMode::Lerp) {
      r.to = r.from + r.to;
    }
  }
  if (r.speedBased) {
    float speed = r.duration;
    if (speed > 0.0f) {
      // A distance of 6 at speed 3 takes 2 seconds.
      r.duration = Distance(r) / speed;
    } else {
      Log::Warning("A speed-based tween needs a speed above 0; it completes at once");
      r.duration = 0.0f;
    }
  }
  CallKept(r, generation, r.onStart);
}

void TweenManager::Apply(TweenRecord& r, float loopProgress, bool forward) {
  float t = forward ? loopProgress : 1.0f - loopProgress;
  float e = Easing::Evaluate(r.ease, t);
  Vector4 v;
  switch (r.mode) {
    case TweenMode::Lerp: v = r.from + (r.to - r.from) * e; break;
    case TweenMode::Slerp: {
      Quaternion q = SlerpUnclamped(ToQuat(r.from), ToQuat(r.to), e);
      v = Vector4(q.x, q.y, q.z, q.w);
      break;
    }
    case TweenMode::Punch: {
      // Vibrato counts segments per second: 10 over 0.35 s gives 3, and 2 is the least PunchWave
      // can work with.
      int segments = std::max(2, static_cast<int>(static_cast<float>(r.vibrato) * r.duration));
      v = r.from + r.to * PunchWave(e, segments, r.elasticity);
      break;
    }
  }
  // The setter may kill the tween, so callers check Alive before they go on.
  CallKept(r, r.generation, r.setter, v);
}

bool TweenManager::Advance(uint32_t index, float dt, float unscaledDt) {
  TweenRecord* r = records_[index].get();
  const uint32_t generation = r->generation;
  // The target is gone: the tween dies without completing, though onKill still runs.
  if (r->linked && !r->link) {
    End(index, false, false);
    return false;
  }
  if (r->paused) return true;
  float d = r->unscaled ? unscaledDt : dt;
  if (r->delayLeft > 0.0f) {
    r->delayLeft -= d;
    if (r->delayLeft > 0.0f) return true;
    // The part of the frame past the delay counts: with 0.1 s left, a 0.25 s frame starts the
    // tween 0.15 s in.
    d = -r->delayLeft;
    r->delayLeft = 0.0f;
  }
  if (!r->started) {
    Begin(index);
    if (!Alive(index, generation)) return false;
  }
  r->elapsed += d;
  // One frame can span several loops: 1.2 s into an endless tween of 0.5 s, two loops are counted
  // and the third is applied at 0.2 s.
  for (;;) {
    bool forward = r->loopType == LoopType::Restart || r->loopsDone % 2 == 0;
    if (r->elapsed + kEndTolerance < r->duration) {
      Apply(*r, r->elapsed / r->duration, forward);
      break;
    }
    bool last = r->loops >= 0 && r->loopsDone + 1 >= r->loops;
    if (last) {
      r->elapsed = r->duration;
      Apply(*r, 1.0f, forward);
      if (!Alive(index, generation)) return false;
      if (!CallKept(*r, generation, r->onUpdate)) return false;
      // The end value is already applied, so End is told not to apply it again.
      End(index, true, false);
      return false;
    }
    ++r->loopsDone;
    if (r->duration <= 0.0f) {  // an endless loop of no length just sits at its end
      r->elapsed = 0.0f;
      Apply(*r, 1.0f, forward);
      break;
    }
    r->elapsed -= r->duration;
  }
  if (!Alive(index, generation)) return false;
  return CallKept(*r, generation, r->onUpdate);
}

void TweenManager::End(uint32_t index, bool complete, bool applyEnd) {
  TweenRecord& r = *records_[index];
  if (!r.live) return;
  const uint32_t generation = r.generation;
  if (complete && applyEnd) {
    if (!r.started) {
      Begin(index);
      if (!Alive(index, generation)) return;
    }
    // The end of the last loop: a yoyo with an even number of loops ends where it began.
    int lastLoop = r.loops > 0 ? r.loops - 1 : r.loopsDone;
    bool forward = r.loopType == LoopType::Restart || lastLoop % 2 == 0;
    r.elapsed = r.duration;
    Apply(r, 1.0f, forward);
    if (!Alive(index, generation)) return;
  }
  // Taken out before the record is cleared. They run last, when handles to this tween already read
  // as inactive, so killing it again from one does nothing.
  std::function<void()> onComplete = complete ? std::move(r.onComplete) : nullptr;
  std::function<void()> onKill = std::move(r.onKill);
  if (complete && r.loops > 0) r.loopsDone = r.loops;
  r.live = false;
  // 0 is skipped on wrap, being the generation a default handle carries.
  if (++r.generation == 0) r.generation = 1;
  r.getter = nullptr;
  r.setter = nullptr;
  r.onStart = r.onUpdate = r.onComplete = r.onKill = nullptr;
  r.link.Reset();
  ++deadInActive_;
  retired_.push_back(index);
  if (onComplete) onComplete();
  if (onKill) onKill();
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
  if (stepping_ > 0) return;  // a callback stepping its own manager would step tweens twice
  Compact();
  ++stepping_;
  const size_t n = active_.size();  // tweens made during the step first move in the next one
  for (size_t i = 0; i < n; ++i) {
    // Copied, as a callback that creates a tween can reallocate active_.
    Entry e = active_[i];
    if (Alive(e.index, e.generation)) Advance(e.index, deltaTime, unscaledDeltaTime);
  }
  --stepping_;
  Compact();
}

int TweenManager::Kill(const Object& target, bool complete) {
  int killed = 0;
  const ObjectId id = target.Id();
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry e = active_[i];
    if (!Alive(e.index, e.generation)) continue;
    TweenRecord& r = *records_[e.index];
    if (r.linked && r.link.Id() == id) {
      End(e.index, complete, true);
      ++killed;
    }
  }
  Compact();
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry e = active_[i];
    if (!Alive(e.index, e.generation)) continue;
    End(e.index, complete, true);
    ++killed;
  }
  Compact();
  return killed;
}

void TweenManager::Compact() {
  // A step walks active_ by position, so erasing during it would shift entries not yet visited.
  if (stepping_ > 0) return;
  if (deadInActive_ > 0) {
    auto it = std::remove_if(active_.begin(), active_.end(), [this](const Entry& e) { return !Alive(e.index, e.generation); });
    active_.erase(it, active_.end());
    deadInActive_ = 0;
  }
  free_.insert(free_.end(), retired_.begin(), retired_.end());
  retired_.clear();
}

}  // namespace engine

#pragma once
// Owns and steps every tween of one runtime.
//
// The runtime steps it once per frame as a frame hook: after timed routines, before LateUpdate.
// A tween made during a frame takes its first step in that same frame's hook, so a tween of
// D seconds completes in the step where its accumulated frame time reaches D.
//
// Guarantees:
// - no allocation while stepping (records are reused), nor while making a tween as long as no
//   more than kReservedRecords are alive at once;
// - tweens step in the order they were made;
// - callbacks may make, kill or complete any tween, their own included, and destroy objects:
//   a tween made in a step first moves in the next one, and a killed tween's slot is not
//   reused before the step ends, so no handle can reach the wrong tween;
// - a tween linked to an object dies (without completing) once the object is gone, before it
//   would touch it again.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class Runtime;

// How a tween turns its eased progress into a value.
enum class TweenMode : uint8_t {
  Lerp,   // from + (to - from) * progress, on 1, 3 or 4 components
  Slerp,  // rotations, the short way; values hold quaternions as (x, y, z, w)
  Punch,  // from + to * a decaying oscillation that ends where it began
};

struct TweenRecord {
  using Getter = std::function<Vector4()>;
  using Setter = std::function<void(const Vector4&)>;

  uint32_t generation = 1;
  bool live = false;
  bool started = false;
  bool paused = false;
  bool speedBased = false;
  bool unscaled = false;
  bool relative = false;
  bool linked = false;
  TweenMode mode = TweenMode::Lerp;
  uint8_t dims = 1;
  Ease ease = Easing::Default;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  int loopsDone = 0;
  int vibrato = 10;
  float elasticity = 1.0f;
  float duration = 0.0f;  // a speed until a speed-based tween starts
  float delayLeft = 0.0f;
  float elapsed = 0.0f;
  Vector4 from{0.0f};
  Vector4 to{0.0f};
  Ref<Object> link;
  Getter getter;
  Setter setter;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
};

// What a new tween needs; Tweens builds these for its shortcuts.
struct TweenDef {
  TweenRecord::Getter getter;  // read once, when the tween starts
  TweenRecord::Setter setter;
  Vector4 end{0.0f};           // for a punch: the punch vector
  float duration = 0.0f;
  uint8_t dims = 1;
  TweenMode mode = TweenMode::Lerp;
  int vibrato = 10;
  float elasticity = 1.0f;
  const Object* link = nullptr;
};

class TweenManager final : public Object {
 public:
  // Records made up front: more tweens than a game frame ever has alive at once.
  static constexpr size_t kReservedRecords = 64;

  // Standalone: the owner calls Step itself.
  TweenManager();
  // Stepped by the runtime every frame.
  explicit TweenManager(Runtime& runtime);
  ~TweenManager() override;

  Tween Create(TweenDef def);
  // One frame: scaled and unscaled seconds.
  void Step(float deltaTime, float unscaledDeltaTime);

  // Kills the tweens linked to `target`; returns how many.
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  size_t ActiveCount() const { return active_.size() - deadInActive_; }
  // Slots made so far (live or free): shows that records are reused.
  size_t Capacity() const { return records_.size(); }

 private:
  friend class Tween;
  TweenRecord* Resolve(uint32_t index, uint32_t generation);
  void Begin(uint32_t index);
  void Apply(TweenRecord& r, float loopProgress, bool forward);
  // Returns false when the record died during its step.
  bool Advance(uint32_t index, float dt, float unscaledDt);
  void KillRecord(uint32_t index, bool complete) { End(index, complete, true); }
  // Ends a tween: with complete, its end value is written (unless already) and OnComplete runs.
  void End(uint32_t index, bool complete, bool applyEnd);
  bool Alive(uint32_t index, uint32_t generation) const;
  void Compact();
  // Makes records (free) and room in the lists until `count` tweens fit.
  void Reserve(size_t count);

  Runtime* runtime_ = nullptr;
  int hook_ = 0;
  std::vector<std::unique_ptr<TweenRecord>> records_;
  std::vector<uint32_t> free_;
  struct Entry {
    uint32_t index;
    uint32_t generation;  // an entry whose tween died no longer matches its record
  };
  std::vector<Entry> active_;       // creation order
  std::vector<uint32_t> retired_;   // dead slots, reused only after the next compaction
  size_t deadInActive_ = 0;
  int stepping_ = 0;
};

}  // namespace engine

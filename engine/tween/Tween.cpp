/*
 * Forwards each call on a handle to the record behind it in the manager. Queries and setters first
 * go through Resolve, which gives null once the manager is gone or the slot's generation has moved
 * on; queries then answer false or 0 and setters change nothing. The ease, the link and the
 * callbacks can still be changed after the start.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(TweenManager& manager, uint32_t index, uint32_t generation)
    : manager_(&manager), index_(index), generation_(generation) {}

TweenRecord* Tween::Resolve() const {
  TweenManager* m = manager_.Get();
  return m ? m->Resolve(index_, generation_) : nullptr;
}

bool Tween::IsActive() const { return Resolve() != nullptr; }

bool Tween::IsPlaying() const {
  TweenRecord* r = Resolve();
  return r && !r->paused;
}

float Tween::Duration() const {
  TweenRecord* r = Resolve();
  // Until Begin has run, a speed-based record holds its speed in duration, so 0 is returned
  // instead.
  return r && (r->started || !r->speedBased) ? r->duration : 0.0f;
}

float Tween::Elapsed() const {
  TweenRecord* r = Resolve();
  return r ? r->elapsed : 0.0f;
}

int Tween::CompletedLoops() const {
  TweenRecord* r = Resolve();
  return r ? r->loopsDone : 0;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenRecord* r = Resolve()) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenRecord* r = Resolve(); r && !r->started) r->delayLeft = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenRecord* r = Resolve(); r && !r->started) {
    // Any negative count becomes -1 and 0 becomes 1, so a tween plays at least once.
    r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  if (TweenRecord* r = Resolve(); r && !r->started) r->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (TweenRecord* r = Resolve(); r && !r->started) r->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // Refused after the start, as Begin has by then resolved the offset into the end value.
  if (TweenRecord* r = Resolve(); r && !r->started) r->relative = relative;
  return *this;
}

Tween& Tween::SetLink(const Object& target) {
  if (TweenRecord* r = Resolve()) {
    r->link = Ref<Object>(const_cast<Object*>(&target));
    // Kept apart from the reference, so Advance can tell a destroyed target from a tween that
    // never had one.
    r->linked = true;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (TweenRecord* r = Resolve()) r->onStart = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (TweenRecord* r = Resolve()) r->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenRecord* r = Resolve()) r->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  if (TweenRecord* r = Resolve()) r->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (Resolve()) manager_->KillRecord(index_, complete);
}

void Tween::Pause() {
  if (TweenRecord* r = Resolve()) r->paused = true;
}

void Tween::Play() {
  if (TweenRecord* r = Resolve()) r->paused = false;
}

}  // namespace engine

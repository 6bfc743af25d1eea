#include "engine/runtime/Runtime.h"
#include "engine/time/WallClock.h"

#include <algorithm>

namespace engine {
namespace {
Runtime* g_runtime = nullptr;
std::vector<Runtime*> g_live;  // in the order they were made
constexpr double kStepTolerance = 1e-9;  // absorbs rounding when frames add up to a step exactly
}  // namespace

Runtime* Runtime::Current() { return g_runtime; }

Runtime::Runtime() {
  g_live.push_back(this);
  g_runtime = this;
  Time::SetCurrent(&clock_);
}

Runtime::~Runtime() {
  // Teardown runs components' OnDestroy: they must see this runtime and its clock.
  Runtime* outer = g_runtime;
  g_runtime = this;
  Time::SetCurrent(&clock_);
  while (!scenes_.empty()) scenes_.pop_back();  // newest first
  while (!services_.empty()) services_.pop_back();
  g_live.erase(std::find(g_live.begin(), g_live.end(), this));
  // Runtimes may end in any order: fall back to one that is still alive, never a dangling one.
  g_runtime = outer != this && std::find(g_live.begin(), g_live.end(), outer) != g_live.end() ? outer
              : g_live.empty()                                                                 ? nullptr
                                                                                               : g_live.back();
  Time::SetCurrent(g_runtime ? &g_runtime->clock_ : nullptr);
}

Scene& Runtime::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name)));
  return *scenes_.back();
}

void Runtime::UnloadScene(Scene& scene) {
  if (stepping_) {
    unloading_.push_back(&scene);
    return;
  }
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
  if (it != scenes_.end()) scenes_.erase(it);
}

Scene* Runtime::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

int Runtime::AddPhysicsStepHook(Hook hook) {
  physicsHooks_.push_back({nextHook_, std::move(hook)});
  return nextHook_++;
}

int Runtime::AddFrameHook(Hook hook) {
  frameHooks_.push_back({nextHook_, std::move(hook)});
  return nextHook_++;
}

void Runtime::RemoveHook(int id) {
  auto drop = [id](std::vector<HookEntry>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& h) { return h.id == id; }), v.end());
  };
  drop(physicsHooks_);
  drop(frameHooks_);
}

void Runtime::Step(float frameSeconds) {
  g_runtime = this;
  Time::SetCurrent(&clock_);
  stepping_ = true;
  Clock& c = clock_;
  float unscaled = std::max(0.0f, frameSeconds);
  float clamped = std::min(unscaled, c.maximumDeltaTime);
  c.unscaledDeltaTime = unscaled;
  c.deltaTime = clamped * c.timeScale;
  c.frameCount += 1;

  // Scenes may be added while stepping; walk by index.
  auto each = [this](auto&& fn) {
    for (size_t i = 0; i < scenes_.size(); ++i) fn(*scenes_[i]);
  };

  // The frame's time is known before anything runs, so Start and Update of one frame read the
  // same Time::time (physics steps read their own step time).
  c.time += c.deltaTime;
  c.unscaledTime += unscaled;
  WallClock::OnFrame(unscaled);
  each([](Scene& s) { s.RunStarts(); });

  c.accumulator += c.deltaTime;
  while (c.accumulator + kStepTolerance >= c.fixedDeltaTime && c.fixedDeltaTime > 0.0f) {
    c.accumulator -= c.fixedDeltaTime;
    c.inFixedStep = true;
    c.fixedTime += c.fixedDeltaTime;
    each([](Scene& s) { s.RunFixedUpdate(); });
    for (size_t i = 0; i < physicsHooks_.size(); ++i) physicsHooks_[i].fn();
    c.inFixedStep = false;
    each([](Scene& s) { s.RunStarts(); });
  }
  if (c.accumulator < 0.0) c.accumulator = 0.0;

  each([](Scene& s) { s.RunStarts(); });
  each([](Scene& s) { s.RunUpdate(); });
  each([](Scene& s) { s.RunRoutines(); });
  for (size_t i = 0; i < frameHooks_.size(); ++i) frameHooks_[i].fn();
  each([](Scene& s) { s.RunLateUpdate(); });
  each([](Scene& s) { s.FlushDestroyed(); });
  stepping_ = false;

  for (Scene* s : unloading_) UnloadScene(*s);
  unloading_.clear();
}

void Runtime::Run(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) Step(frameSeconds);
}

void Runtime::SetFocus(bool focused) {
  for (size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->BroadcastFocus(focused);
}

}  // namespace engine

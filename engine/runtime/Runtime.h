#pragma once
// The loop. Step(frameSeconds) advances one frame of every loaded scene:
//   1. the clock: scaled frame time (a stalled frame counts at most maximumDeltaTime)
//   2. Start of components enabled since the last frame
//   3. as many physics steps as the accumulated time covers; each runs FixedUpdate,
//      then the physics-step hooks (integration, trigger events), then pending Starts
//   4. Update
//   5. timed routines
//   6. frame hooks (tweens)
//   7. LateUpdate
//   8. destruction of what was destroyed during the frame
// Headless runs call Step with a fixed frame time, so a run is reproducible.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime stepping now (or the last one made); none when there is none.
  static Runtime* Current();

  Scene& CreateScene(std::string name);
  // Unloads at the end of the current frame (at once when not stepping).
  void UnloadScene(Scene& scene);
  Scene* FindScene(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

  Clock& clock() { return clock_; }
  void Step(float frameSeconds);
  // Steps `frames` frames of `frameSeconds` each.
  void Run(int frames, float frameSeconds);

  using Hook = std::function<void()>;
  int AddPhysicsStepHook(Hook hook);
  int AddFrameHook(Hook hook);
  void RemoveHook(int id);

  void SetFocus(bool focused);

  // A subsystem that lives as long as this runtime (the tween manager, say): made on first use
  // from the runtime, destroyed after the scenes so their teardown can still reach it.
  template <typename T>
  T& Service() {
    const void* key = ServiceKey<T>();
    for (auto& s : services_)
      if (s.key == key) return *static_cast<T*>(s.object.get());
    auto made = std::make_shared<T>(*this);
    T& ref = *made;
    services_.push_back({key, std::move(made)});
    return ref;
  }
  template <typename T>
  T* FindService() const {
    const void* key = ServiceKey<T>();
    for (auto& s : services_)
      if (s.key == key) return static_cast<T*>(s.object.get());
    return nullptr;
  }

 private:
  template <typename T>
  static const void* ServiceKey() {
    static const char key = 0;
    return &key;
  }
  struct ServiceEntry {
    const void* key;
    std::shared_ptr<void> object;
  };
  std::vector<ServiceEntry> services_;
  struct HookEntry {
    int id;
    Hook fn;
  };
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Scene*> unloading_;
  std::vector<HookEntry> physicsHooks_, frameHooks_;
  int nextHook_ = 1;
  Clock clock_;
  bool stepping_ = false;
};

}  // namespace engine

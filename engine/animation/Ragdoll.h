#pragma once
// The hero's ragdoll, the least the game needs: while alive (kinematic mode) its
// parts follow the animated body; when dead, each part falls and tumbles under
// gravity from where it was, keeping the body's velocity at the moment of death.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Ragdoll : public Component {
 public:
  enum class State { Alive, Dead };
  enum class Mode { Kinematic, Active };

  // Objects with this tag (a hat, the eyes) are no parts of their own: they ride on the
  // part they hang from instead of tumbling away from it.
  static constexpr const char* kAttachedTag = "RagdollAttached";

  // Collects the parts (every transform below `bodyRoot` that draws something and is not
  // tagged kAttachedTag) and the layers.
  void Setup(Transform& bodyRoot, int characterLayer, int ragdollLayer);
  void SetState(State s);
  State state() const { return state_; }
  void SetMode(Mode m) { mode_ = m; }
  Mode mode() const { return mode_; }
  // The velocity the parts start falling with.
  Vector3 inheritedVelocity{0.0f};
  float groundHeight = -1e9f;  // parts stop falling below this

  void FixedUpdate() override;
  std::string TypeName() const override { return "Ragdoll"; }
  size_t PartCount() const { return parts_.size(); }

 private:
  struct Part {
    Ref<Transform> t;
    Vector3 restLocalPosition;
    Quaternion restLocalRotation;
    Vector3 velocity;
    Vector3 spin;  // degrees per second about each axis
  };
  std::vector<Part> parts_;
  std::vector<Ref<Transform>> attached_;  // they change layer with the parts
  State state_ = State::Alive;
  Mode mode_ = Mode::Kinematic;
  int characterLayer_ = 0, ragdollLayer_ = 0;
};

}  // namespace engine

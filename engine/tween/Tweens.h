#pragma once
// Making tweens in the current runtime's tween manager.
//
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.3f);
//   Tweens::Move(transform(), target, 30.0f).SetSpeedBased().SetEase(Ease::InExpo);
//   Tweens::PunchScale(label, Vector3(0.2f), 0.2f, 10, 1.0f);
//
// Every tween starts on its own (in the next tween step) with the default easing, OutQuad.
// Transform shortcuts link the tween to the transform, so it dies with its object.
// Without a runtime there is nothing to step tweens: the call logs an error and returns an
// inactive handle.
#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class TweenManager;

class Tweens {
 public:
  // The current runtime's manager, made on first use; none without a runtime.
  static TweenManager* Manager();

  // Values read through `get` when the tween starts and written through `set` every step.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
                  float duration);
  static Tween To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end,
                  float duration);
  // From a known value to another.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  // Calls `callback` once `seconds` of game time have passed.
  static Tween DelayedCall(float seconds, std::function<void()> callback);
  // Shakes a value around where it is and brings it back: `punch` is the largest offset,
  // `vibrato` the swings per second, `elasticity` (0..1) how far it swings past the start.
  static Tween Punch(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& punch,
                     float duration, int vibrato = 10, float elasticity = 1.0f);

  // Transform shortcuts.
  static Tween Move(Transform& t, const Vector3& position, float duration);
  static Tween LocalMove(Transform& t, const Vector3& localPosition, float duration);
  // To Euler angles (degrees), the short way.
  static Tween Rotate(Transform& t, const Vector3& eulerAngles, float duration);
  static Tween LocalRotate(Transform& t, const Vector3& localEulerAngles, float duration);
  static Tween Scale(Transform& t, const Vector3& localScale, float duration);
  static Tween Scale(Transform& t, float localScale, float duration);
  static Tween ScaleX(Transform& t, float x, float duration);
  static Tween ScaleY(Transform& t, float y, float duration);
  static Tween ScaleZ(Transform& t, float z, float duration);
  static Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  // Punch in local Euler degrees.
  static Tween PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);

  // Kills the tweens linked to `target` (all transform shortcuts of a transform); returns how many.
  static int Kill(const Object& target, bool complete = false);
  static int KillAll(bool complete = false);
};

}  // namespace engine

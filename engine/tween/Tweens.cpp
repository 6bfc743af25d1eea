/*
 * Describes tweens as TweenDefs whose getters and setters carry values as Vector4, and hands them
 * to the current runtime's TweenManager, which does the stepping. Creation goes through Make, the
 * one place here that deals with having no runtime. The transform shortcuts capture a raw pointer
 * and pass the same object as the link, so the manager ends the tween before that pointer could be
 * used on a dead object. Tweens built from caller functions get no link here. Kill and KillAll
 * look the manager up without creating one.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

Vector4 V4(const Vector3& v) { return Vector4(v, 0.0f); }
Vector3 V3(const Vector4& v) { return Vector3(v); }
// Tween values hold quaternions as (x, y, z, w) while the Quaternion constructor takes w first, so
// Q4 and Q must stay exact mirrors of each other.
Vector4 Q4(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }
Quaternion Q(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }

// With no runtime the result is a default-built Tween. DelayedCall chains setters on whatever
// comes back, so those must accept an inactive handle.
Tween Make(TweenDef def) {
  TweenManager* m = Tweens::Manager();
  if (!m) {
    Log::Error("A tween was asked for with no runtime to step it; it does not run");
    return {};
  }
  return m->Create(std::move(def));
}

// Takes plain function pointers, so the lambdas passed in must capture nothing; the transform
// reaches them as an argument through p. Only x, y and z count (dims 3), and the w that V4 adds is
// dropped again by V3.
Tween Vector3Tween(Transform& t, Vector3 (*get)(Transform&), void (*set)(Transform&, const Vector3&),
                   const Vector3& end, float duration) {
  Transform* p = &t;
  return Make({.getter = [p, get] { return V4(get(*p)); },
               .setter = [p, set](const Vector4& v) { set(*p, V3(v)); },
               .end = V4(end),
               .duration = duration,
               .dims = 3,
               .link = &t});
}

Tween ScaleAxis(Transform& t, int axis, float value, float duration) {
  Transform* p = &t;
  return Make({.getter = [p, axis] { return Vector4(p->localScale()[axis], 0, 0, 0); },
               .setter =
                   [p, axis](const Vector4& v) {
                     // The whole scale is read afresh on each step and one axis replaced, so
                     // ScaleX and ScaleY can run together on one transform without undoing each
                     // other.
                     Vector3 s = p->localScale();
                     s[axis] = v.x;
                     p->SetLocalScale(s);
                   },
               .end = Vector4(value, 0, 0, 0),
               .duration = duration,
               .dims = 1,
               .link = &t});
}

// Here the end value is the offset, not a destination: the getter supplies the resting value and
// the manager adds the decaying swing to it.
Tween PunchOf(Transform& t, Vector3 (*get)(Transform&), void (*set)(Transform&, const Vector3&),
              const Vector3& punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Make({.getter = [p, get] { return V4(get(*p)); },
               .setter = [p, set](const Vector4& v) { set(*p, V3(v)); },
               .end = V4(punch),
               .duration = duration,
               .dims = 3,
               .mode = TweenMode::Punch,
               .vibrato = vibrato,
               .elasticity = elasticity,
               .link = &t});
}

}  // namespace

// Service makes the manager if there is none yet, unlike FindService in Kill and KillAll.
TweenManager* Tweens::Manager() {
  Runtime* r = Runtime::Current();
  return r ? &r->Service<TweenManager>() : nullptr;
}

// Calling an empty std::function would throw, so a missing getter reads as 0 and a missing setter
// does nothing. No link is set, so whatever the functions capture must stay valid until the tween
// ends.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return Make({.getter = [g = std::move(get)] { return Vector4(g ? g() : 0.0f, 0, 0, 0); },
               .setter = [s = std::move(set)](const Vector4& v) { if (s) s(v.x); },
               .end = Vector4(end, 0, 0, 0),
               .duration = duration,
               .dims = 1});
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
                 float duration) {
  return Make({.getter = [g = std::move(get)] { return g ? V4(g()) : Vector4(0.0f); },
               .setter = [s = std::move(set)](const Vector4& v) { if (s) s(V3(v)); },
               .end = V4(end),
               .duration = duration,
               .dims = 3});
}

// All four components are tweened, so alpha changes along with the colour.
Tween Tweens::To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end,
                 float duration) {
  return Make({.getter = [g = std::move(get)] { return g ? g() : Color(0.0f); },
               .setter = [s = std::move(set)](const Vector4& v) { if (s) s(v); },
               .end = end,
               .duration = duration,
               .dims = 4});
}

// The getter returns the captured start, so no outside state is read and onValue is the only
// effect.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return Make({.getter = [from] { return Vector4(from, 0, 0, 0); },
               .setter = [s = std::move(onValue)](const Vector4& v) { if (s) s(v.x); },
               .end = Vector4(to, 0, 0, 0),
               .duration = duration,
               .dims = 1});
}

// A tween with no getter, setter or length: the whole wait is the delay, and the callback hangs on
// completion. Killing it without complete therefore drops the callback, while killing it with
// complete runs it early.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
  Tween t = Make({.duration = 0.0f});
  return t.SetDelay(seconds).OnComplete(std::move(callback));
}

Tween Tweens::Punch(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& punch,
                    float duration, int vibrato, float elasticity) {
  return Make({.getter = [g = std::move(get)] { return g ? V4(g()) : Vector4(0.0f); },
               .setter = [s = std::move(set)](const Vector4& v) { if (s) s(V3(v)); },
               .end = V4(punch),
               .duration = duration,
               .dims = 3,
               .mode = TweenMode::Punch,
               .vibrato = vibrato,
               .elasticity = elasticity});
}

// The starting position is read when the tween starts, not at this call, so moves made in between
// (during a delay, say) are taken into account.
Tween Tweens::Move(Transform& t, const Vector3& position, float duration) {
  return Vector3Tween(
      t, [](Transform& x) { return x.position(); }, [](Transform& x, const Vector3& v) { x.SetPosition(v); },
      position, duration);
}

Tween Tweens::LocalMove(Transform& t, const Vector3& localPosition, float duration) {
  return Vector3Tween(
      t, [](Transform& x) { return x.localPosition(); },
      [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); }, localPosition, duration);
}

// The angles become a quaternion before tweening, so full turns are lost: going from 0 to 270
// degrees about one axis turns 90 degrees the other way.
Tween Tweens::Rotate(Transform& t, const Vector3& eulerAngles, float duration) {
  Transform* p = &t;
  return Make({.getter = [p] { return Q4(p->rotation()); },
               .setter = [p](const Vector4& v) { p->SetRotation(Q(v)); },
               .end = Q4(Euler(eulerAngles)),
               .duration = duration,
               .dims = 4,
               .mode = TweenMode::Slerp,
               .link = &t});
}

// Same as Rotate but relative to the parent, so a turning parent still carries the object along.
Tween Tweens::LocalRotate(Transform& t, const Vector3& localEulerAngles, float duration) {
  Transform* p = &t;
  return Make({.getter = [p] { return Q4(p->localRotation()); },
               .setter = [p](const Vector4& v) { p->SetLocalRotation(Q(v)); },
               .end = Q4(Euler(localEulerAngles)),
               .duration = duration,
               .dims = 4,
               .mode = TweenMode::Slerp,
               .link = &t});
}

Tween Tweens::Scale(Transform& t, const Vector3& localScale, float duration) {
  return Vector3Tween(
      t, [](Transform& x) { return x.localScale(); }, [](Transform& x, const Vector3& v) { x.SetLocalScale(v); },
      localScale, duration);
}

Tween Tweens::Scale(Transform& t, float localScale, float duration) { return Scale(t, Vector3(localScale), duration); }
Tween Tweens::ScaleX(Transform& t, float x, float duration) { return ScaleAxis(t, 0, x, duration); }
Tween Tweens::ScaleY(Transform& t, float y, float duration) { return ScaleAxis(t, 1, y, duration); }
Tween Tweens::ScaleZ(Transform& t, float z, float duration) { return ScaleAxis(t, 2, z, duration); }

// Works on the local position, so a moving parent carries the shake with it. Each step writes the
// resting position plus the offset, which overwrites changes other code makes to the local
// position meanwhile.
Tween Tweens::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return PunchOf(
      t, [](Transform& x) { return x.localPosition(); },
      [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); }, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return PunchOf(
      t, [](Transform& x) { return x.localScale(); }, [](Transform& x, const Vector3& v) { x.SetLocalScale(v); },
      punch, duration, vibrato, elasticity);
}

// The getter and setter are separate closures that need the same starting rotation, hence the
// shared pointer. The value stored here is replaced when the tween starts and the getter runs.
Tween Tweens::PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  // The offset is added to the Euler angles the rotation had when the punch started.
  auto start = std::make_shared<Quaternion>(t.localRotation());
  return Make({.getter = [p, start] {
                 *start = p->localRotation();
                 // A zero start makes the setter receive the bare offset in degrees. It is applied
                 // to the stored rotation, not the current one, so steps do not add up and a zero
                 // offset gives back the starting rotation.
                 return Vector4(0.0f);
               },
               .setter = [p, start](const Vector4& v) { p->SetLocalRotation(*start * Euler(V3(v))); },
               .end = V4(punch),
               .duration = duration,
               .dims = 3,
               .mode = TweenMode::Punch,
               .vibrato = vibrato,
               .elasticity = elasticity,
               .link = &t});
}

// FindService may return null, and then there is nothing to kill: asking for a kill does not
// create a manager just to report 0.
int Tweens::Kill(const Object& target, bool complete) {
  Runtime* r = Runtime::Current();
  TweenManager* m = r ? r->FindService<TweenManager>() : nullptr;
  return m ? m->Kill(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
  Runtime* r = Runtime::Current();
  TweenManager* m = r ? r->FindService<TweenManager>() : nullptr;
  return m ? m->KillAll(complete) : 0;
}

}  // namespace engine

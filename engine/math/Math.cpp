/*
 * Implements the scalar, vector, rotation and colour helpers that are too long to be inline. They
 * share no state; SmoothDamp is the one that carries something between calls, through the caller's
 * velocity. Degenerate directions give a zero vector, a zero angle or the identity rotation
 * instead of a division by zero. Several rotation helpers build on each other, so a threshold
 * changed in one shows up in its callers.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <glm/gtx/quaternion.hpp>

namespace engine {

bool Mathf::Approximately(float a, float b) {
  // The tolerance scales with the larger value, about 0.001 at 1000. The tiny floor makes 0 equal
  // to 0, which a strict comparison with a zero tolerance would reject.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float v) { return std::nearbyint(v); }  // default rounding mode: half to even

int Mathf::RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Takes the short way round, giving a result above -180 and up to 180: from 350 to 10 the repeat
  // gives 20, from 10 to 350 it gives 340 and then -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  // The result is not wrapped: from 350 to 10 at t = 1 it is 370.
  return a + delta * Clamp01(t);
}

// Moves as a critically damped spring. The caller keeps velocity between calls and passes the same
// variable each time.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of e^-x, which stays between 0 and 1 for any non-negative step.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance to the target is what limits the speed; target is then moved to match,
  // so originalTo keeps the real one.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  Vector3 d = target - current;
  float m = Magnitude(d);
  // The zero test matters for a negative maxDistance, which would otherwise divide by a zero
  // length. Between distinct points a negative value moves away from the target.
  if (m <= maxDistance || m == 0.0f) return target;
  return current + d / m * maxDistance;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  float sqr = glm::dot(onNormal, onNormal);
  if (sqr < Mathf::Epsilon) return Vector3(0.0f);
  // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) on (2, 0, 0) gives 6
  // / 4 * 2 = 3 along x.
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float sqr = SqrMagnitude(v);
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

float Angle(const Vector3& from, const Vector3& to) {
  float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  float dot = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float unsignedAngle = Angle(from, to);
  Vector3 c = glm::cross(from, to);
  // Sign gives 1 for zero, so parallel and opposite directions count as positive. Forward to right
  // about up is +90.
  float sign = Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
  return unsignedAngle * sign;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = Normalized(axis);
  if (n == Vector3(0.0f)) return QuaternionIdentity();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
  // The axes are unit already: normalising them (as AngleAxis does) would give the same bits.
  return glm::angleAxis(y * Mathf::Deg2Rad, Vec3::up) * glm::angleAxis(x * Mathf::Deg2Rad, Vec3::right) *
         glm::angleAxis(z * Mathf::Deg2Rad, Vec3::forward);
}

Vector3 EulerAngles(const Quaternion& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
  float sx = -m[2][1];
  float x, y, z;
  // Near a vertical pitch the cosine of x vanishes, and with it both arguments of each atan2 in
  // this branch. The other branch keeps only the combined turn: Euler(90, 30, 10) reads back as
  // about (90, 20, 0).
  if (std::fabs(sx) < 0.9999999f) {
    x = std::asin(Mathf::Clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: fold the roll into the yaw
    x = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float radians) {
    float d = radians * Mathf::Rad2Deg;
    if (!(std::fabs(d) < 360.0f)) d = std::fmod(d, 360.0f);  // fmod leaves smaller values as they are
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in
    // range.
    if (d >= 360.0f) d -= 360.0f;
    return d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalized(forward);
  if (f == Vector3(0.0f)) return QuaternionIdentity();
  Vector3 r = glm::cross(up, f);
  // With up parallel to forward there is no sideways axis, so the roll is left to the shortest
  // arc.
  if (SqrMagnitude(r) < 1e-12f) return FromToRotation(Vec3::forward, f);
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Normalized(from), b = Normalized(to);
  if (a == Vector3(0.0f) || b == Vector3(0.0f)) return QuaternionIdentity();
  float d = glm::dot(a, b);
  if (d > 0.999999f) return QuaternionIdentity();
  // Opposite directions have no unique axis. Any perpendicular one will do, and the second cross
  // product covers a lying along x.
  if (d < -0.999999f) {
    Vector3 axis = glm::cross(Vec3::right, a);
    if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
    return glm::angleAxis(Mathf::PI, glm::normalize(axis));
  }
  return glm::rotation(a, b);
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion QuatLerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping one blends along the shorter way.
  Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(glm::lerp(a, bb, t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  // The dot product is the cosine of half the angle. Rotations closer than roughly 0.16 degrees
  // report exactly 0, which makes RotateTowards finish on its target.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

bool ParseHtmlColor(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha stays 255 when the text has six digits: "#FF8000" gives 255, 128, 0, 255.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    char part[3] = {text[1 + 2 * i], text[2 + 2 * i], 0};
    // strtoul alone would take " 0", "+F" or "-1" as hex digits.
    if (!std::isxdigit(static_cast<unsigned char>(part[0])) || !std::isxdigit(static_cast<unsigned char>(part[1])))
      return false;
    unsigned long x = std::strtoul(part, nullptr, 16);
    v[i] = static_cast<unsigned>(x);
  }
  out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
  return true;
}

}  // namespace engine

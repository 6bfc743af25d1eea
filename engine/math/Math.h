#pragma once
// Vector, rotation and scalar helpers with the engine's conventions:
// y up, z forward, x right (left-handed); angles in degrees; Euler angles
// apply z, then x, then y; Lerp-style helpers clamp their fraction to [0, 1].
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
}  // namespace Vec3

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
}  // namespace Colors

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// 0 when a == b; otherwise the clamped fraction of v between a and b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
bool Approximately(float a, float b);
// Rounds half to even, as the platform's rounding does (19.5 -> 20, 16.5 -> 16).
int RoundToInt(float v);
float Round(float v);
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
}  // namespace Mathf

// Vector helpers. The small ones are inline: every frame calls them thousands of times.
inline float Magnitude(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
// Unit vector, or zero for vectors shorter than 1e-5.
inline Vector3 Normalized(const Vector3& v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vector3(0.0f);
}
inline float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
inline Color LerpColor(const Color& a, const Color& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Unsigned angle in degrees between two directions (0 when either is near zero).
float Angle(const Vector3& from, const Vector3& to);
// Angle from -> to in degrees, signed by the side of `axis`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// Rotation helpers.
inline Quaternion QuaternionIdentity() { return Quaternion(1, 0, 0, 0); }
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward (z) is `forward` and whose up is as close to `up` as possible;
// identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion QuatLerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
inline Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
inline Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

// Colour from 0..255 bytes or a "#RRGGBB" / "#RRGGBBAA" text; returns false on bad text.
bool ParseHtmlColor(const char* text, Color& out);

}  // namespace engine

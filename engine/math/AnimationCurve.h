#pragma once
// A curve of keys (time, value, tangents) evaluated with cubic Hermite segments,
// clamped to its first and last key outside their range. Content writes it as
//   [[t, v], ...]                       linear between keys, or
//   [{"t":0,"v":0,"in":0,"out":1}, ...] with explicit tangents.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  bool operator==(const CurveKey&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<CurveKey>& keys() const { return keys_; }
  void AddKey(const CurveKey& key);
  size_t length() const { return keys_.size(); }

  // Reads either content form; returns false and fills `error` on malformed input.
  static bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error);
  nlohmann::json ToJson() const;

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace engine

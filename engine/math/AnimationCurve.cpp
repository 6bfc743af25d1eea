/*
 * Builds, samples and serialises keyed curves. The constructor, the factories, AddKey and FromJson
 * all leave the keys ordered by time, and Evaluate's binary search depends on that order. Plain
 * pairs get their tangents only after sorting, because a slope belongs to two neighbours in time.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order, which decides the value on each side of
  // a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
  return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at one time would divide by zero, so they get flat tangents.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  // Flat ends ease the motion: from 0 to 1, a quarter of the way gives 0.15625 and halfway 0.5.
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(const CurveKey& key) {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const CurveKey& k) { return t < k.time; });
  keys_.insert(it, key);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than t. The range checks above ensure it exists and has a
  // predecessor, so a.time <= t < b.time.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
  const CurveKey& b = *it;
  const CurveKey& a = *(it - 1);
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool AnimationCurve::FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error) {
  if (!j.is_array()) {
    error = "a curve must be a list of keys";
    return false;
  }
  std::vector<CurveKey> keys;
  bool linearPairs = true;
  for (const auto& k : j) {
    if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
      keys.push_back({k[0].get<float>(), k[1].get<float>(), 0, 0});
    } else if (k.is_object() && k.contains("t") && k.contains("v") && k["t"].is_number() && k["v"].is_number()) {
      // One object key switches the whole curve to explicit tangents; pairs mixed in with it keep
      // 0.
      linearPairs = false;
      CurveKey key{k["t"].get<float>(), k["v"].get<float>(), 0, 0};
      if (k.contains("in")) {
        if (!k["in"].is_number()) return error = "a key's \"in\" tangent must be a number", false;
        key.inTangent = k["in"].get<float>();
      }
      if (k.contains("out")) {
        if (!k["out"].is_number()) return error = "a key's \"out\" tangent must be a number", false;
        key.outTangent = k["out"].get<float>();
      }
      keys.push_back(key);
    } else {
      error = "a key must be [time, value] or {\"t\": time, \"v\": value, \"in\": tangent, \"out\": tangent}";
      return false;
    }
  }
  // First write to out, so malformed input leaves it untouched. An empty list succeeds with an
  // empty curve.
  out = AnimationCurve(std::move(keys));
  if (linearPairs)  // pairs mean straight lines between keys
    for (size_t i = 0; i + 1 < out.keys_.size(); ++i) {
      float dt = out.keys_[i + 1].time - out.keys_[i].time;
      float slope = dt > 0 ? (out.keys_[i + 1].value - out.keys_[i].value) / dt : 0.0f;
      out.keys_[i].outTangent = slope;
      out.keys_[i + 1].inTangent = slope;
    }
  return true;
}

nlohmann::json AnimationCurve::ToJson() const {
  nlohmann::json j = nlohmann::json::array();
  for (const auto& k : keys_) j.push_back({{"t", k.time}, {"v", k.value}, {"in", k.inTangent}, {"out", k.outTangent}});
  return j;
}

}  // namespace engine

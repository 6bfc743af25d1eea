#pragma once
// A timed boost: worth BoostAmount while its time runs. Records are compared by
// identity, so the motor restarts a record it already holds instead of stacking it.
#include <memory>

#include "engine/assets/FieldReader.h"

namespace Orvn {

class SpeedBoost {
 public:
  // Stores nothing: both values are fixed remote values, read when a boost is built.
  struct Settings {
    float Duration() const;
    float BoostAmount() const;
    void Read(engine::FieldReader&) {}
  };

  SpeedBoost(float boostAmount, float duration) : boostAmount_(boostAmount), duration_(duration) {}
  explicit SpeedBoost(const Settings& settings) : SpeedBoost(settings.BoostAmount(), settings.Duration()) {}

  float Duration() const { return duration_; }
  void Duration(float seconds) { duration_ = seconds; }
  float BoostAmount() const { return boostAmount_; }
  void BoostAmount(float amount) { boostAmount_ = amount; }

  float TimeRemaining = 0.0f;

 private:
  float boostAmount_;
  float duration_;
};

using SpeedBoostPtr = std::shared_ptr<SpeedBoost>;

}  // namespace Orvn

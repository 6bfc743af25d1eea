#include "game/hero/core/RunDistanceCounter.h"

#include "engine/scene/GameObject.h"
#include "game/hero/core/CharacterCore.h"

namespace Orvn {

void RunDistanceCounter::OnEnable() {
  last_ = transform().position();
  total_ = outDistance.Value();
  written_ = outDistance.Value();
}

void RunDistanceCounter::Update() {
  const engine::Vector3 now = transform().position();
  const float moved = glm::length(now - last_);
  last_ = now;
  // Someone else set the distance (a level load back to 0): count on from there.
  if (outDistance.Value() != written_) total_ = outDistance.Value();
  const CharacterCore* hero = core.Get();
  if (hero && hero->IsDead()) return;
  if (moved > maxStep) return;
  total_ += kPlayerUnitsPerWorldUnit * static_cast<double>(moved);
  written_ = engine::Mathf::RoundToInt(static_cast<float>(total_));
  if (written_ != outDistance.Value()) outDistance.Value(written_);
}

}  // namespace Orvn

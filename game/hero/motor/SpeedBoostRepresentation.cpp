/*
 * Switches a pad between its resting and active glow, and starts or fades its sound, as skates
 * enter and leave.
 */
#include "game/hero/motor/SpeedBoostRepresentation.h"

#include "engine/audio/AudioManager.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace Orvn {

void SpeedBoostRepresentation::Awake() {
  if (!mRender) mRender = gameObject().GetComponentInChildren<MeshRenderer>(true);
}

// A pad that is enabled again starts unlit, whatever it showed before.
void SpeedBoostRepresentation::OnEnable() { SetFloat(defaultValue); }

void SpeedBoostRepresentation::SetFloat(float value) {
  MeshRenderer* r = mRender.Get();
  if (!r || shaderFloatPropertyKey.empty()) return;
  // The pad's own material, so one lit pad does not light every pad sharing it.
  r->OwnMaterial().SetFloat(shaderFloatPropertyKey, value);
}

void SpeedBoostRepresentation::HeroEnter() {
  AudioManager& audio = AudioManager::Instance();
  std::string group = boostSfx.Value();
  // The test is by group, so pads sharing a group do not start it over each other. An empty group
  // leaves the pad silent but still lit.
  if (!group.empty() && !audio.IsPlaying(group)) audio.Play(group, 1.0f);
  SetFloat(activeValue);
}

void SpeedBoostRepresentation::HeroExit() {
  AudioManager& audio = AudioManager::Instance();
  std::string group = boostSfx.Value();
  if (!group.empty() && audio.IsPlaying(group)) audio.FadeOut(group, 0.3f);
  SetFloat(defaultValue);
}

}  // namespace Orvn

/*
 * Starts the chosen sound group and passes volume changes on to it, remembering the last one.
 */
#include "game/flow/ChangeBusVolume.h"

#include "engine/audio/AudioManager.h"

namespace Orvn {

void ChangeBusVolume::Start() { engine::AudioManager::Instance().Play(targetGroup.Value(), 1.0f); }

void ChangeBusVolume::Value(float volume) {
  engine::AudioManager::Instance().SetGroupVolume(targetGroup.Value(), volume);
  // The getter returns this copy and does not ask the audio manager.
  value = volume;
}

}  // namespace Orvn

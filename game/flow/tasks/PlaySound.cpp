/*
 * Hands the sound's name to the audio manager and ends at once, without waiting for the sound to
 * finish.
 */
#include "game/flow/tasks/PlaySound.h"

#include "engine/audio/AudioManager.h"
#include "engine/flow/ParameterBinder.h"

namespace Brackle {

void PlaySound::Bind(engine::flow::ParameterBinder& b) { b("SfxName", SfxName); }

void PlaySound::OnExecute() {
  engine::AudioManager::Instance().Play(SfxName.Get(), 1.0f);
  EndAction(true);
}

}  // namespace Brackle

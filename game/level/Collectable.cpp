/*
 * Sets the flag before running the callbacks, so they already see it collected.
 */
#include "game/level/Collectable.h"

#include "engine/audio/AudioManager.h"

void Collectable::OnCollected() {
  isCollected = true;
  if (onCollected) onCollected.Invoke();
  const std::string sound = onCollectedSfx.Value();
  if (!sound.empty()) engine::AudioManager::Instance().Play(sound);
}

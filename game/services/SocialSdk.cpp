/*
 * Keeps the SDK's process-wide state; Init stores the hide callback and sets the initialized flag
 * before it runs the completion callback, all within the call.
 */
#include "game/services/SocialSdk.h"

namespace Orvn {

SocialSdk& SocialSdk::Instance() {
  static SocialSdk sdk;
  return sdk;
}

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
  onHideGame_ = std::move(onHideGame);
  initialized_ = true;
  if (onInitComplete) onInitComplete();
}

void SocialSdk::Reset() {
  onHideGame_ = nullptr;
  initialized_ = false;
  activations_ = 0;
}

}  // namespace Orvn

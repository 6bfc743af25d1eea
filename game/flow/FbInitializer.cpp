/*
 * Brings the social SDK up once and reports activation, either directly or when initialisation
 * finishes.
 */
#include "game/flow/FbInitializer.h"

#include "engine/time/Time.h"
#include "game/services/SocialSdk.h"

namespace Orvn {

void FbInitializer::Awake() {
  SocialSdk& sdk = SocialSdk::Instance();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init(
      [] {
        // Asked again here, so activation is reported only if the SDK really came up.
        if (SocialSdk::Instance().IsInitialized()) SocialSdk::Instance().ActivateApp();
      },
      [](bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

}  // namespace Orvn

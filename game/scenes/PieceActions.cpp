/*
 * Turns the actions written in segment templates into code that can run. The two methods walk the
 * same PieceAction fields at different times: Check tests the names and throws on the first bad
 * one, while Make looks them up in the registry and binds the results into a callback. All lookups
 * happen while Make runs, none when the callback fires, so the assets must be loaded before Make
 * is called.
 */
#include "game/scenes/PieceActions.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/AudioManager.h"
#include "engine/haptics/Haptics.h"
#include "game/core/GameEventBase.h"
#include "game/core/SoundGroupAsset.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyAccountCollection.h"

using namespace engine;

namespace Orvn {

namespace {
constexpr const char* kAccounts = "HeroCurrencyAccounts";
constexpr const char* kGems = "Gems";
}  // namespace

void PieceActions::Check(const SegmentTemplate& source) const {
  if (!registry_.Loaded()) return;  // no content to name (a bare test scene)
  for (const TemplatePiece& p : source.pieces) {
    for (const auto* list : {&p.does, &p.passed}) {
      // The list's address tells which of the two is being walked, so a bad sound in the passed
      // list of a piece labelled "Ramp" is reported as "Ramp.passed.sound".
      const char* field = list == &p.does ? ".does" : ".passed";
      for (const PieceAction& a : *list) {
        const std::string where = p.label + field;
        // An empty name means the action has no such effect, so it passes.
        if (!a.sound.empty() && !registry_.Find<SoundGroupAsset>(a.sound))
          throw ContentError::At(source.file, source.name, where + ".sound",
                                 "the name of a SoundGroup asset, found \"" + a.sound + "\"");
        if (!a.raise.empty() && !registry_.Find<GameEventBase>(a.raise))
          throw ContentError::At(source.file, source.name, where + ".raise",
                                 "the name of an event channel asset, found \"" + a.raise + "\"");
        if (!a.haptic.empty() && !ParseHapticType(a.haptic))
          throw ContentError::At(source.file, source.name, where + ".haptic",
                                 "one of Selection, Success, LightImpact, MediumImpact, HeavyImpact, found \"" +
                                     a.haptic + "\"");
      }
    }
  }
}

// Steps keep list order, and within one action run as sound, haptic, channel, payment. An action
// with a sound and pay 5, followed by one that raises a channel, gives three steps: play, deposit
// 5, raise. An empty list gives a callback that does nothing.
std::function<void()> PieceActions::Make(const std::vector<PieceAction>& actions) const {
  std::vector<std::function<void()>> steps;
  for (const PieceAction& a : actions) {
    if (!a.sound.empty()) {
      const SoundGroupAsset* group = registry_.Find<SoundGroupAsset>(a.sound);
      // Playback goes by the group's own name, which may differ from the asset's; without a group
      // asset the written name is used as it stands.
      const std::string name = group ? group->GroupName() : a.sound;
      steps.push_back([name] { AudioManager::Instance().Play(name, 1.0f); });
    }
    if (std::optional<HapticTypes> type = ParseHapticType(a.haptic))
      steps.push_back([t = *type] { Haptics::Instance().Play(t); });
    // The step holds a bare pointer, as the payment step does, so these assets must outlive the
    // callback.
    if (auto* channel = registry_.Find<GameEventBase>(a.raise))
      steps.push_back([channel] { channel->Raise(); });
    auto* accounts = registry_.Find<CurrencyAccountCollection>(kAccounts);
    auto* gems = registry_.Find<Currency>(kGems);
    // Zero or negative pay adds no step.
    if (a.pay > 0 && accounts && gems)
      steps.push_back([accounts, gems, n = a.pay] { accounts->DepositOnFirstValidAccount(gems, n); });
  }
  // The callback owns its steps and can run repeatedly, paying again each time.
  return [steps = std::move(steps)] {
    for (const auto& s : steps) s();
  };
}

}  // namespace Orvn

#include "game/economy/rewards/SetDailyRewardGranted.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/prefs/PreferenceStore.h"

namespace Orvn {

void SetDailyRewardGranted::Bind(engine::flow::ParameterBinder& b) { b("DailyRewards", DailyRewards); }

void SetDailyRewardGranted::OnExecute() {
  if (Orvn::DailyRewards* daily = DailyRewards.Get()) {
    daily->RewardGranted();
    engine::PreferenceStore::Current().Flush();  // a stored date is not written through by itself
  } else {
    LogWarning("no daily rewards set; nothing marked");
  }
  EndAction(true);
}

}  // namespace Orvn

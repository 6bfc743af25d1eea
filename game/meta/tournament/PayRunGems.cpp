#include "game/meta/tournament/PayRunGems.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/flow/ParameterBinder.h"
#include "game/economy/CurrencyFlowReason.h"

namespace Orvn {

void PayRunGems::Bind(engine::flow::ParameterBinder& b) {
  b.Out("RunGems", RunGems);
  b("Account", Account);
}

void PayRunGems::OnExecute() {
  const float gems = RunGems.Get();
  CurrencyAccount* account = Account.Get();
  if (!account) {
    // The count is kept: with no account to pay into, emptying it would lose the gems.
    engine::Log::Warningf("The run's {} gems have no account to be paid into", gems);
    EndAction(true);
    return;
  }
  if (gems > 0.0f) {
    CurrencyFlowReason reason(kFlowItemType, kFlowItemId);
    account->Deposit(gems);
    engine::Log::Debugf("Paid the run's {} gems", std::lround(gems));
  }
  RunGems.Set(0.0f);
  EndAction(true);
}

}  // namespace Orvn

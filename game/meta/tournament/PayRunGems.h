#pragma once
// Pays the gems picked up in an endless run into the player's account when the run ends
// (a fall, home, or a restart from the pause), and empties the run's count in the same
// step, so a second end of the same run pays nothing. An endless run has no level-complete
// panel to pay through; the deposit names its reason so the analytics hear it.
//
// The run's count lives only in memory and the account's balance is stored as it is
// written: a crash before the payment loses the run (as a crash mid-level does), one
// after it keeps the payment, and nothing is paid twice.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/economy/CurrencyAccount.h"

namespace Orvn {

class PayRunGems final : public engine::flow::ActionTask {
 public:
  static constexpr const char* kFlowItemType = "Endless";
  static constexpr const char* kFlowItemId = "RunGems";

  engine::flow::GraphParameter<float> RunGems;  // read, then set to 0
  engine::flow::GraphParameter<CurrencyAccount*> Account;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Pay " + RunGems.ToString() + " into " + Account.ToString(); }

 protected:
  void OnExecute() override;
};

}  // namespace Orvn

/*
 * Passes currency transactions on to GameAnalytics from construction to destruction. The reason is
 * read while the transaction is being announced, so a payer must have set it by then.
 */
#include "game/services/analytics/ResourceFlowReporter.h"

#include <cmath>

#include "game/economy/CurrencyAccount.h"
#include "game/economy/CurrencyFlowReason.h"
#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

ResourceFlowReporter::ResourceFlowReporter() {
  listener_ = CurrencyAccount::onTransaction.Add([](const CurrencyAccount& account, float change) {
    Currency* currency = account.CurrencyType();
    // A change of -50 is a Sink of 50; a change of 0 counts as a Source.
    GameAnalytics::NewResourceEvent(change >= 0.0f ? GAResourceFlowType::Source : GAResourceFlowType::Sink,
                                    currency ? currency->CurrencyName() : std::string("Unknown"), std::fabs(change),
                                    CurrencyFlowReason::ItemType(), CurrencyFlowReason::ItemId());
  });
}

ResourceFlowReporter::~ResourceFlowReporter() { CurrencyAccount::onTransaction.Remove(listener_); }

}  // namespace Orvn

/*
 * Ties each economy kind's name to the C++ type registered for it, and leaves the reward and store
 * kinds to their own registration functions.
 */
#include "game/economy/EconomyKinds.h"

#include "game/economy/Currency.h"
#include "game/economy/CurrencyAccount.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/CurrencyAccountViewCollection.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/economy/offer/MultiplyCurrencyOfferAsset.h"
#include "game/services/store/StoreTasks.h"

namespace Orvn {

void RegisterEconomyKinds(engine::AssetRegistry& registry) {
  // The string is the name content uses, so changing it also means changing the content, while the
  // C++ type can be renamed freely.
  registry.RegisterKind<Currency>("Currency");
  registry.RegisterKind<CurrencyAccount>("CurrencyAccount");
  registry.RegisterKind<CurrencyAccountCollection>("CurrencyAccountCollection");
  registry.RegisterKind<CurrencyAccountViewCollection>("CurrencyAccountViewCollection");
  RegisterRewardKinds(registry);
  registry.RegisterKind<MultiplyCurrencyOfferAsset>("MultiplyCurrencyOfferAsset");
  // What the store sells is paid in money, beside the game's own currencies.
  RegisterStoreKinds(registry);
}

}  // namespace Orvn

#pragma once
// Registers the economy's asset kinds with a registry, by the names content uses:
// "Currency", "CurrencyAccount", "CurrencyAccountCollection", "CurrencyAccountViewCollection", and the reward kinds.
#include "engine/assets/AssetRegistry.h"

namespace Orvn {

void RegisterEconomyKinds(engine::AssetRegistry& registry);

}  // namespace Orvn

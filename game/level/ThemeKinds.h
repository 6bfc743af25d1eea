#pragma once
// Registers the theme asset kinds with a registry, by the names content uses:
// "OrvaneThemeAsset", "OrvaneColorTheme", "ColorThemeCollection".
#include "engine/assets/AssetRegistry.h"

namespace Orvn {

void RegisterThemeKinds(engine::AssetRegistry& registry);

}  // namespace Orvn

/*
 * Ties each theme asset type to its kind name; the strings must match the spelling content uses.
 */
#include "game/level/ThemeKinds.h"

#include "game/level/OrvaneColorTheme.h"
#include "game/level/OrvaneThemeAsset.h"

namespace Orvn {

void RegisterThemeKinds(engine::AssetRegistry& registry) {
  registry.RegisterKind<OrvaneThemeAsset>("OrvaneThemeAsset");
  registry.RegisterKind<OrvaneColorTheme>("OrvaneColorTheme");
  registry.RegisterKind<ColorThemeCollection>("ColorThemeCollection");
}

}  // namespace Orvn

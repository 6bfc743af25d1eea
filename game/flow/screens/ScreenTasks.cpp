/*
 * Ties task names to C++ task classes in the registry it is handed, then adds two asset kinds to
 * AssetKinds, which is reached statically and so is not bound to that registry.
 */
#include "game/flow/screens/ScreenTasks.h"

#include "engine/flow/AssetKinds.h"
#include "engine/flow/TaskRegistry.h"
#include "game/flow/screens/ShowDevelopmentBuildPanel.h"
#include "game/flow/tasks/RunScreenTasks.h"
#include "game/hero/eol/HeroIsOnEOLMSegment.h"
#include "game/hero/eol/PlayLevelCompleteClaimGemsAnimation.h"
#include "game/hero/eol/ShowLevelCompletePanel.h"
#include "game/hero/eol/SpawnGemsAnimation.h"

namespace Orvn {

void RegisterScreenTasks(engine::flow::TaskRegistry& r) {
  // The leading :: picks task classes from the global namespace, outside Orvn. The string is the
  // name they are looked up by, so renaming a class does not change it.
  r.Register<::ShowDevelopmentBuildPanel>("ShowDevelopmentBuildPanel");
  r.Register<::ShowLevelCompletePanel>("ShowLevelCompletePanel");
  r.Register<::PlayLevelCompleteClaimGemsAnimation>("PlayLevelCompleteClaimGemsAnimation");
  r.Register<::HeroIsOnEOLMSegment>("HeroIsOnEOLMSegment");
  r.Register<::SpawnGemsAnimation>("SpawnGemsAnimation");
  RegisterRunScreenTasks(r);
  // The gem flight's parameters name these assets.
  engine::flow::AssetKinds::RegisterObject<Currency>("Currency");
  engine::flow::AssetKinds::RegisterObject<CurrencyAccountViewCollection>("CurrencyAccountViewCollection");
}

}  // namespace Orvn

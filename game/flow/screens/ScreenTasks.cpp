#include "game/flow/screens/ScreenTasks.h"

#include "engine/flow/TaskRegistry.h"
#include "game/flow/screens/ShowDevelopmentBuildPanel.h"
#include "game/hero/eol/HeroIsOnEOLMSegment.h"
#include "game/hero/eol/PlayLevelCompleteClaimGemsAnimation.h"
#include "game/hero/eol/ShowLevelCompletePanel.h"

namespace Orvn {

void RegisterScreenTasks(engine::flow::TaskRegistry& r) {
  r.Register<::ShowDevelopmentBuildPanel>("ShowDevelopmentBuildPanel");
  r.Register<::ShowLevelCompletePanel>("ShowLevelCompletePanel");
  r.Register<::PlayLevelCompleteClaimGemsAnimation>("PlayLevelCompleteClaimGemsAnimation");
  r.Register<::HeroIsOnEOLMSegment>("HeroIsOnEOLMSegment");
}

}  // namespace Orvn

/*
 * Ties task classes to the text names that graph content uses for them. RegisterGeneralTasks first
 * calls RegisterFlowObjectKinds, so the kinds of object that tasks take as parameters are known
 * before the tasks themselves, then enters the classes one by one. No task is run here. A new task
 * needs its header included above and a line in the list, and a parameter of a new object class
 * needs a line among the kinds.
 */
#include "game/flow/tasks/GeneralTasks.h"

#include "engine/flow/Blackboard.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/scene/Prefab.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/core/SetRandomSeed.h"
#include "game/core/SetRandomizerSeed.h"
#include "game/flow/FlowAssetBridge.h"
#include "game/flow/tasks/FindLowestPointOnSpline.h"
#include "game/flow/tasks/GameLoopTasks.h"
#include "game/flow/tasks/GenerateNewLevel.h"
#include "game/flow/tasks/HideLevelHud.h"
#include "game/flow/tasks/HideLevelCompleteUi.h"
#include "game/flow/tasks/HideMainMenu.h"
#include "game/flow/tasks/PlaySound.h"
#include "game/flow/tasks/SendHapticFeedback.h"
#include "game/flow/tasks/ServiceStartupTasks.h"
#include "game/flow/tasks/SetCameraPriority.h"
#include "game/flow/tasks/SetCameraTarget.h"
#include "game/flow/tasks/ShowLevelHud.h"
#include "game/flow/tasks/ShowMainMenu.h"
#include "game/flow/tasks/ShowScreen.h"
#include "game/flow/tasks/ShowNotification.h"
#include "game/flow/tasks/TweenFloatTo.h"
#include "game/flow/tasks/CheckBooleanVariable.h"
#include "game/flow/tasks/CheckFloatVariable.h"
#include "game/flow/tasks/CheckIntVariable.h"
#include "game/flow/tasks/CheckSOEvent.h"
#include "game/flow/tasks/GetElapsedTime.h"
#include "game/flow/tasks/IntervalSuccess.h"
#include "game/flow/tasks/LerpFloatTo.h"
#include "game/flow/tasks/RaiseEvent.h"
#include "game/flow/tasks/SetBoolVariable.h"
#include "game/flow/tasks/SetFloatVariable.h"
#include "game/flow/tasks/SetIntVariable.h"
#include "game/flow/tasks/SetStringVariable.h"
#include "game/flow/tasks/SetVariableToNull.h"
#include "game/flow/tasks/UpdateHighScore.h"
#include "game/flow/tasks/VariableIsNull.h"

namespace Orvn {

// There are two routes: shared state and level settings go through FlowAssetBridge, the other
// classes straight to the engine. The text is the key and need not equal the C++ name:
// ILevelSettings is known as "LevelSettings".
void RegisterFlowObjectKinds() {
  FlowAssetBridge::RegisterSharedStateKinds();
  FlowAssetBridge::RegisterAssetClass<ILevelSettings>("LevelSettings");
  // Scene objects: graph variables the scene sets when it builds the graph's owner.
  engine::flow::RegisterAssetClass<engine::VirtualCamera>("VirtualCamera");
  engine::flow::RegisterAssetClass<engine::Transform>("Transform");
  // Needed by FindLowestPointOnSpline, whose Spline parameter is a SplinePath pointer.
  engine::flow::RegisterAssetClass<engine::SplinePath>("SplinePath");
  engine::flow::RegisterAssetClass<engine::Prefab>("Prefab");
  engine::flow::RegisterAssetClass<SeedBasedRandomizer>("SeedBasedRandomizer");
}

// The names are a contract with content: a class can be renamed in C++ alone, but a changed string
// no longer matches the graphs that use the old one.
void RegisterGeneralTasks(engine::flow::TaskRegistry& r) {
  RegisterFlowObjectKinds();
  // The leading :: picks a class outside any namespace, such as CheckIntVariable; without it, a
  // class of the same name in Orvn would be found first. The text names follow the same split:
  // bare for these, with an "Orvn." or "Brackle." prefix for the rest.
  r.Register<::SetBoolVariable>("SetBoolVariable");
  r.Register<::SetIntVariable>("SetIntVariable");
  r.Register<::SetFloatVariable>("SetFloatVariable");
  r.Register<::SetStringVariable>("SetStringVariable");
  r.Register<SetVariableToNull>("Orvn.SetVariableToNull");
  r.Register<::CheckBooleanVariable>("CheckBooleanVariable");
  r.Register<::CheckIntVariable>("CheckIntVariable");
  r.Register<::CheckFloatVariable>("CheckFloatVariable");
  r.Register<VariableIsNull>("Orvn.VariableIsNull");
  r.Register<::LerpFloatTo>("LerpFloatTo");
  r.Register<::GetElapsedTime>("GetElapsedTime");
  r.Register<UpdateHighScore>("Orvn.UpdateHighScore");
  r.Register<::RaiseEvent>("RaiseEvent");
  r.Register<::CheckSOEvent>("CheckSOEvent");
  r.Register<::IntervalSuccess>("IntervalSuccess");
  r.Register<::SetRandomSeed>("SetRandomSeed");
  r.Register<::SetRandomizerSeed>("SetRandomizerSeed");
  r.Register<::TweenFloatTo>("TweenFloatTo");
  r.Register<::ShowNotification>("ShowNotification");
  r.Register<ShowMainMenu>("Orvn.ShowMainMenu");
  r.Register<ShowScreen>("Orvn.ShowScreen");
  r.Register<HideMainMenu>("Orvn.HideMainMenu");
  r.Register<ShowLevelHud>("Orvn.ShowLevelHud");
  r.Register<HideLevelHud>("Orvn.HideLevelHud");
  r.Register<HideLevelCompleteUi>("Orvn.HideLevelCompleteUi");
  r.Register<Brackle::PlaySound>("Brackle.PlaySound");
  r.Register<Brackle::SendHapticFeedback>("Brackle.SendHapticFeedback");
  r.Register<Brackle::SetCameraPriority>("Brackle.SetCameraPriority");
  r.Register<Brackle::SetCameraTarget>("Brackle.SetCameraTarget");
  r.Register<Brackle::FindLowestPointOnSpline>("Brackle.FindLowestPointOnSpline");
  r.Register<Brackle::GenerateNewLevel>("Brackle.GenerateNewLevel");
  r.Register<Brackle::LevelUp>("Brackle.LevelUp");
  r.Register<Brackle::UpdateGamePlayLoop>("Brackle.UpdateGamePlayLoop");
  // Does no more than end when run, but still needs its entry so that graphs can name the step.
  r.Register<Brackle::ReviveHero>("Brackle.ReviveHero");
  r.Register<::InitializeCrashlytics>("InitializeCrashlytics");
  r.Register<::ShowCorvelPrivacySettings>("ShowCorvelPrivacySettings");
}

}  // namespace Orvn

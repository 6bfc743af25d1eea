#include "game/flow/tasks/GeneralTasks.h"

#include "engine/flow/TaskRegistry.h"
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

void RegisterGeneralTasks(engine::flow::TaskRegistry& r) {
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
}

}  // namespace Orvn

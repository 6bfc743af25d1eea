#include "game/meta/MetaTasks.h"

#include "game/meta/OnceADay.h"
#include "game/meta/SucceedOncePerDay.h"
#include "game/meta/event/EventKinds.h"

namespace Orvn {

void RegisterMetaTasks(engine::flow::TaskRegistry& tasks) {
  tasks.Register<Orvane::OnceADay>("Orvane.OnceADay");
  tasks.Register<Orvane::SucceedOncePerDay>("Orvane.SucceedOncePerDay");
  RegisterEventTasks(tasks);
}

}  // namespace Orvn

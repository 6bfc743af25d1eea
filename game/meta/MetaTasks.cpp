#include "game/meta/MetaTasks.h"

#include "game/meta/OnceADay.h"
#include "game/meta/SucceedOncePerDay.h"

namespace Orvn {

void RegisterMetaTasks(engine::flow::TaskRegistry& tasks) {
  tasks.Register<Orvane::OnceADay>("Orvane.OnceADay");
  tasks.Register<Orvane::SucceedOncePerDay>("Orvane.SucceedOncePerDay");
}

}  // namespace Orvn

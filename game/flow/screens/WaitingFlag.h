#pragma once
// Keeps a prize room's "something waiting" flag (a shared bool) current with the room's
// own test (keys to open a chest, a free spin). What shows the flag listens to it.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/SharedVariables.h"

namespace Orvn {

class WaitingFlag final : public engine::Component {
 public:
  engine::Ref<BoolVariable> flag;
  std::function<bool()> test;
  void Update() override {
    BoolVariable* f = flag.Get();
    if (!f || !test) return;
    // Written on a change only: every write would raise the flag's channel each frame.
    if (const bool on = test(); f->Value() != on) f->Value(on);
  }
  std::string TypeName() const override { return "WaitingFlag"; }
};

}  // namespace Orvn

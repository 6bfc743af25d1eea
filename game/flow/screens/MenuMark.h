#pragma once
// A menu button's mark: shown while its test holds (a room with something waiting).
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

class MenuMark final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mark;
  std::function<bool()> test;
  void Update() override {
    if (engine::GameObject* m = mark.Get()) {
      const bool on = test && test();
      if (m->activeSelf() != on) m->SetActive(on);
    }
  }
  std::string TypeName() const override { return "MenuMark"; }
};

}  // namespace Orvn

#pragma once
// Copies a shared variable's value into a member of another component on every write.
// The member is named by a label whose second word is the member's name
// ("Light intensity" -> intensity).
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/BaseVariable.h"
#include "game/core/MemberBinding.h"

namespace Orvn {

struct BindingTarget {
  engine::Ref<engine::Component> component;
  std::string memberLabel;
};

class VariableObserver final : public engine::Component {
 public:
  engine::Ref<AnyBaseVariable> source;
  BindingTarget observer;
  std::optional<MemberAccessor> observerVariable;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Push();
};

}  // namespace Orvn

#pragma once
// For buttons and scene data: sends one design event, without a value or with an integer
// or float one.
#include <string>

#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class SendDesignEventBehaviour final : public engine::Component {
 public:
  enum class ParamType { None = 0, Int = 1, Float = 2 };

  std::string designEvent;
  ParamType paramType = ParamType::None;
  BaseReference<int> intParam{-1};
  BaseReference<float> floatParam{-1.0f};

  void SendDesignEvent();
  std::string TypeName() const override { return "SendDesignEventBehaviour"; }
};

}  // namespace Orvn

#pragma once
// Ticks the store stand-in's pending answers with the game's frames (unscaled time, so
// the store answers while the game is paused).
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "game/services/store/StoreKit.h"

namespace Orvn {

class StoreClock final : public engine::Component {
 public:
  void Update() override { StoreKit::Instance().Tick(engine::Time::unscaledDeltaTime()); }
  std::string TypeName() const override { return "StoreClock"; }
};

}  // namespace Orvn

#pragma once
// The animation that flies currency icons across the screen to a balance
// display. The hero's projectile controller provides it; payers only need this.
#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace Orvn {

class ICurrencyFlight {
 public:
  virtual ~ICurrencyFlight() = default;
  // Flies up to the animation's cap of `amount` icons from `from` to `to` (screen-plane
  // points) and calls `onComplete` once the last one has landed.
  virtual void SpawnMultiple(const std::string& sprite, int amount, const engine::Vector2& from,
                             const engine::Vector2& to, std::function<void()> onComplete) = 0;
  // The same, also calling `onEachLanded(landed, flying)` as each icon lands; a flight that
  // cannot tell its icons apart calls it once, with everything landed, before `onComplete`.
  virtual void SpawnCounted(const std::string& sprite, int amount, const engine::Vector2& from,
                            const engine::Vector2& to, std::function<void()> onComplete,
                            std::function<void(int landed, int flying)> onEachLanded) {
    SpawnMultiple(sprite, amount, from, to, [onComplete = std::move(onComplete), onEachLanded = std::move(onEachLanded)] {
      if (onEachLanded) onEachLanded(1, 1);
      if (onComplete) onComplete();
    });
  }

  // The flight in use (the scene's controller registers itself while enabled); none by default.
  static ICurrencyFlight* Current() { return current_; }
  static void SetCurrent(ICurrencyFlight* flight) { current_ = flight; }

 private:
  static inline ICurrencyFlight* current_ = nullptr;
};

}  // namespace Orvn

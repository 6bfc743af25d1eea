/*
 * Looks up where the currency is displayed, launches the icons towards it and polls a flag that
 * the flight sets on landing.
 */
#include "game/hero/eol/SpawnGemsAnimation.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/scene/Transform.h"
#include "game/economy/ICurrencyFlight.h"

void SpawnGemsAnimation::Bind(engine::flow::ParameterBinder& b) {
  b("runtimeCurrencyViews", runtimeCurrencyViews);
  b("currency", currency);
  b("amount", amount);
  b("From", From);
}

void SpawnGemsAnimation::OnExecute() {
  Orvn::CurrencyAccountViewCollection* views = runtimeCurrencyViews.Get();
  Orvn::Currency* kind = currency.Get();
  Orvn::ICurrencyView* view = views ? views->FirstViewOf(kind) : nullptr;
  Orvn::ICurrencyFlight* flight = Orvn::ICurrencyFlight::Current();
  if (!view || !flight) {
    EndAction(true);
    return;
  }
  // Held by the callback too, so icons landing after OnStop has released landed_ still write to a
  // live flag.
  auto landed = std::make_shared<bool>(false);
  landed_ = landed;
  engine::Vector3 from = From.Get();
  engine::Vector3 to = view->IconTransform().position();
  // The flight takes two-dimensional points, so the z of both ends is dropped.
  flight->SpawnMultiple(kind->CurrencyIcon(), amount.Get(), {from.x, from.y}, {to.x, to.y},
                        [landed] { *landed = true; });
}

void SpawnGemsAnimation::OnUpdate() {
  if (landed_ && *landed_) EndAction(true);
}

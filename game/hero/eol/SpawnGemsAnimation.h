#pragma once
// Flies `amount` icons of a currency from a point to that currency's display and
// ends when the last one has landed. It pays nothing: the payment is the deposit's.
// Without a display of the currency, or without a flight to show, it ends at once.
#include <memory>

#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyAccountViewCollection.h"

class SpawnGemsAnimation final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<Orvn::CurrencyAccountViewCollection*> runtimeCurrencyViews;
  engine::flow::GraphParameter<Orvn::Currency*> currency;
  engine::flow::GraphParameter<int> amount;
  // A screen-plane point.
  engine::flow::GraphParameter<engine::Vector3> From;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Spawn " + amount.ToString() + " " + currency.ToString(); }

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override { landed_.reset(); }

 private:
  std::shared_ptr<bool> landed_;
};

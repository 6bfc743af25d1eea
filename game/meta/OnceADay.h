#pragma once
// Flow-graph condition: true on a calendar day (game clock, local date) later than the
// stored one. Asking uses nothing up: the day is stored only when the graph acts on the
// true answer (its transition is taken), so a check that leads nowhere leaves it for later.
// A date moved backwards keeps it false until the stored day has passed again.
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/core/UDateTime.h"
#include "game/core/UDateTimeGraphValue.h"

namespace Orvane {

// Whole local days from `last` to `now` (negative when the clock went back).
int DaysSince(const Orvn::DateTime& last, const Orvn::DateTime& now);
// Stores today into `date` and writes it through.
void StoreToday(engine::flow::GraphParameter<Orvn::UDateTime>& date);

class OnceADay final : public engine::flow::ConditionTask {
 public:
  engine::flow::GraphParameter<Orvn::UDateTime> LastExecuteDate;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Once A Day " + LastExecuteDate.ToString(); }

 protected:
  bool OnCheck() override;
  void OnPassed() override { StoreToday(LastExecuteDate); }
};

}  // namespace Orvane

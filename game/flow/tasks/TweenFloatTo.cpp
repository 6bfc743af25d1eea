#include "game/flow/tasks/TweenFloatTo.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/tween/Tweens.h"

void TweenFloatTo::Bind(engine::flow::ParameterBinder& b) {
  b("speed", speed);
  b.Out("valueA", valueA);
  b("valueB", valueB);
}

// A tween on a graph variable must not outlive the graph that holds the variable.
TweenFloatTo::~TweenFloatTo() {
  if (valueA.IsVariable() && tween_.IsActive()) tween_.Kill();
}

void TweenFloatTo::OnExecute() {
  if (!engine::Tweens::Manager()) {
    LogWarning("no runtime to run the tween in");
    return;
  }
  engine::flow::GraphParameter<float> a = valueA;
  tween_ = engine::Tweens::To([a] { return a.Get(); }, [a](float v) mutable { a.Set(v); }, valueB.Get(), speed.Get())
               .SetSpeedBased();
}

/*
 * Shows and hides screens by name, runs the revive offer's timer, marks a revive and detects a
 * fresh touch. The two screen tasks share one category default and find their root through
 * ScreenRootOf; the two revive tasks write to the game controller. RegisterRunScreenTasks enters
 * the five task types in the registry under fixed names.
 */
#include "game/flow/tasks/RunScreenTasks.h"

#include <algorithm>

#include "engine/flow/ParameterBinder.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchScreen.h"
#include "engine/time/Time.h"
#include "game/flow/GameController.h"
#include "game/flow/tasks/GameLoopTasks.h"
#include "game/flow/tasks/ScreenRoot.h"

namespace Orvn {

namespace {
// Shared by showing and hiding, so that a panel shown without a category is looked for in the same
// one when it is hidden.
std::string CategoryOr(const std::string& category) { return category.empty() ? "Screens" : category; }
}  // namespace

void ShowScreen::Bind(engine::flow::ParameterBinder& b) {
  b("Screen", Screen);
  b("Category", Category);
  b("Immediate", Immediate);
}

void ShowScreen::OnExecute() {
  engine::UIRoot* root = ScreenRootOf(*this);
  if (!root)
    LogWarning("no UI root to show " + Screen.Get() + " on");
  else if (!root->ShowElement(Screen.Get(), CategoryOr(Category.Get()), {.immediate = Immediate.Get()}))
    LogWarning("there is no screen " + Screen.Get() + " of category " + CategoryOr(Category.Get()));
  EndAction(true);
}

void HideScreen::Bind(engine::flow::ParameterBinder& b) {
  b("Screen", Screen);
  b("Category", Category);
  b("Immediate", Immediate);
}

void HideScreen::OnExecute() {
  // Leaving a state as the game shuts down finds the screens already gone: nothing to hide.
  engine::UIRoot* root = ScreenRootOf(*this);
  const std::string category = CategoryOr(Category.Get());
  if (root && root->FindElement(Screen.Get(), category)) root->HideElement(Screen.Get(), category, Immediate.Get());
  EndAction(true);
}

void ReviveOfferCountdown::Bind(engine::flow::ParameterBinder& b) { b("Seconds", Seconds); }

void ReviveOfferCountdown::OnExecute() {
  elapsed_ = 0.0f;
  // Advancing by 0 writes the starting value to the controller right away, so none from an earlier
  // offer lingers until the first update. It also lets a length of 0 or less end here.
  Advance(0.0f);
}

void ReviveOfferCountdown::OnUpdate() { Advance(engine::Time::deltaTime()); }

void ReviveOfferCountdown::Advance(float seconds) {
  elapsed_ += seconds;
  const float length = Seconds.Get();
  // With Seconds 5 and 2 elapsed, t is 0.4. The clamp holds an overshooting last frame at 1, and
  // the test on length keeps the division away from 0.
  const float t = length > 0.0f ? std::clamp(elapsed_ / length, 0.0f, 1.0f) : 1.0f;
  // Without a controller the value goes nowhere, but the countdown still runs its length and ends.
  if (GameController* c = Brackle::ControllerOf(*this, controller_)) c->ReviveOfferElapsedTimeNormalized = t;
  if (t >= 1.0f) EndAction(true);
}

void SetRevived::Bind(engine::flow::ParameterBinder& b) { b("Value", Value); }

void SetRevived::OnExecute() {
  if (GameController* c = Brackle::ControllerOf(*this))
    c->Revived = Value.Get();
  else
    LogWarning("no game controller");
  EndAction(true);
}

bool TouchBegan::OnCheck() {
  if (engine::Keyboard::Current().WasPressed(engine::Key::Confirm)) return true;
  for (const engine::Touch& t : engine::TouchScreen::Current().touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  return false;
}

void RegisterRunScreenTasks(engine::flow::TaskRegistry& r) {
  r.Register<ShowScreen>("Orvn.ShowScreen");
  r.Register<HideScreen>("Orvn.HideScreen");
  r.Register<ReviveOfferCountdown>("Orvn.ReviveOfferCountdown");
  r.Register<SetRevived>("Orvn.SetRevived");
  r.Register<TouchBegan>("Orvn.TouchBegan");
}

}  // namespace Orvn

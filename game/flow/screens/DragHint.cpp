/*
 * Swings the hand until enough skate movement has been summed, then hides the hint and stores that
 * it is done.
 */
#include "game/flow/screens/DragHint.h"

#include <cmath>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/hero/control/SkatesController.h"

namespace Orvn {

bool DragHint::IsDone() const {
  return engine::PreferenceStore::Current().GetInt(kDonePref, 0) != 0;
}

void DragHint::OnEnable() {
  travel_ = 0.0f;
  clock_ = 0.0f;
  // Update rewrites the whole position, so the layout's height is kept here.
  if (engine::UIRect* h = hand.Get()) handY_ = h->anchoredPosition.y;
  if (engine::GameObject* v = visual.Get()) v->SetActive(!IsDone());
}

void DragHint::Update() {
  engine::GameObject* v = visual.Get();
  if (!v || !v->activeSelf()) return;
  SkatesController* c = controller.Get();
  if (c && c->IsEnabled()) {
    // Both directions add up: 0.1 to the left and 0.1 to the right make 0.2, past the default
    // 0.15.
    travel_ += std::fabs(c->horizontal);
    if (travel_ >= neededTravel) {
      Finish();
      return;
    }
  }
  clock_ += engine::Time::unscaledDeltaTime();
  if (engine::UIRect* h = hand.Get()) {
    // With a period of 1.6, 0.4 seconds is a quarter turn, so the hand stands at its full swing.
    const float phase = period > 0.0f ? clock_ / period : 0.0f;
    h->anchoredPosition = {swing * std::sin(phase * 6.2831853f), handY_};
  }
}

void DragHint::Finish() {
  if (engine::GameObject* v = visual.Get()) v->SetActive(false);
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  store.SetInt(kDonePref, 1);
  store.Flush();
}

}  // namespace Orvn

#include "game/hero/eol/ShowLevelCompletePanel.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/hero/eol/EolmMultiplier.h"
#include "game/hero/eol/ILevelCompleteExtras.h"
#include "game/hero/eol/LevelCompletedView.h"

using namespace engine;
using Orvn::EolmMultiplier;
using Orvn::LevelCompletedView;

namespace {

template <typename I>
Ref<Component> FindPart(GameObject& o) {
  for (auto& c : o.components())
    if (dynamic_cast<I*>(c.get()) && !c->IsDestroying()) return Ref<Component>(c.get());
  return {};
}

void SetShown(const Ref<Transform>& t, bool shown) {
  if (Transform* p = t.Get()) p->gameObject().SetActive(shown);
}

// Owned by the view, so it takes everything by safe reference and reports through `done`.
Routine ShowPanelElementsIE(Ref<LevelCompletedView> view, Ref<EolmMultiplier> multiplier, Ref<Component> unlocks,
                            Ref<Component> noAds, std::shared_ptr<bool> done) {
  auto shown = std::make_shared<bool>(false);
  view->Show([shown] { *shown = true; });
  if (multiplier && multiplier->TestShow()) {
    co_await WaitUntil([shown] { return *shown; });
    co_await WaitSeconds(ShowLevelCompletePanel::kBeforeMultiplier);
    if (multiplier) multiplier->Show(true);
    co_await WaitSeconds(ShowLevelCompletePanel::kBeforeCounting);
    if (multiplier) multiplier->PlayMultiplyAnimation();
    co_await WaitSeconds(ShowLevelCompletePanel::kCounting);
  }
  if (auto* u = dynamic_cast<Orvn::IUnlockNotificationsPanel*>(unlocks.Get()); u && u->HasUnlock())
    u->ShowAndFocusCurrentUnlock();
  if (auto* n = dynamic_cast<Orvn::INoAdsOfferPanel*>(noAds.Get()); n && n->TestShow()) n->Show();
  if (LevelCompletedView* v = view.Get()) {
    SetShown(v->MultiplyCurrencyOfferView, true);
    SetShown(v->ContinueButton, true);
  }
  *done = true;
}

}  // namespace

void ShowLevelCompletePanel::Bind(flow::ParameterBinder& b) {
  b("levelType", levelType);
  b("multiplyCurrencyOffer", multiplyCurrencyOffer);
}

void ShowLevelCompletePanel::OnExecute() {
  GameObject* agent = this->agent();
  LevelCompletedView* view = agent ? agent->GetComponent<LevelCompletedView>() : nullptr;
  if (!view) {
    LogWarning("runs on a LevelCompletedView, and its object has none");
    EndAction(true);
    return;
  }
  view_ = view;
  EolmMultiplier* multiplier = agent->GetComponent<EolmMultiplier>();
  view->Reinitialize(levelType.Get(), multiplyCurrencyOffer.Get());
  view->ShowNoAdsOffer(false);
  if (multiplier) multiplier->Show(false);
  done_ = std::make_shared<bool>(false);
  routine_ = view->StartRoutine(ShowPanelElementsIE(view, multiplier, FindPart<Orvn::IUnlockNotificationsPanel>(*agent),
                                                    FindPart<Orvn::INoAdsOfferPanel>(*agent), done_));
}

void ShowLevelCompletePanel::OnUpdate() {
  // A panel taken away meanwhile ends its routine with it; the graph goes on.
  if ((done_ && *done_) || !view_) EndAction(true);
}

void ShowLevelCompletePanel::OnStop() {
  if (interrupted())
    if (LevelCompletedView* v = view_.Get()) v->StopRoutine(routine_);
  view_.Reset();
  done_.reset();
}

#include "game/hero/eol/ShowLevelCompletePanel.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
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
                            Ref<Component> noAds, std::shared_ptr<bool> shown, std::shared_ptr<bool> done) {
  if (multiplier && multiplier->TestShow()) {
    // The frame's `shown` keeps the flag alive; the lambda holds a plain pointer because g++ 12
    // may destroy a co_await's temporaries twice when the wait is already over.
    const bool* flag = shown.get();
    co_await WaitUntil([flag] { return *flag; });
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
  b("currentLevel", currentLevel);
  b("levelType", levelType);
  b("multiplyCurrencyOffer", multiplyCurrencyOffer);
}

void ShowLevelCompletePanel::OnExecute() {
  GameObject* agent = this->agent();
  LevelCompletedView* view = agent ? agent->GetComponent<LevelCompletedView>() : nullptr;
  // A graph run elsewhere (the main flow) finds the panel among the screens, hidden or not.
  if (!view)
    if (UIRoot* root = UIRoot::Main())
      for (UIElement* e : root->Elements())
        if ((view = e->gameObject().GetComponent<LevelCompletedView>())) break;
  if (!view) {
    LogWarning("found no LevelCompletedView on its object or among the screens");
    EndAction(true);
    return;
  }
  view_ = view;
  GameObject& panel = view->gameObject();
  EolmMultiplier* multiplier = panel.GetComponent<EolmMultiplier>();
  Orvn::ILevelSettings* level = currentLevel.Get();
  view->Reinitialize(level ? level->LevelTypeIndex() : levelType.Get(), multiplyCurrencyOffer.Get());
  view->ShowNoAdsOffer(false);
  if (multiplier) multiplier->Show(false);
  done_ = std::make_shared<bool>(false);
  // Shown before the routine starts: a hidden panel's view cannot run routines.
  auto shown = std::make_shared<bool>(false);
  view->Show([shown] { *shown = true; });
  routine_ = view->StartRoutine(ShowPanelElementsIE(view, multiplier, FindPart<Orvn::IUnlockNotificationsPanel>(panel),
                                                    FindPart<Orvn::INoAdsOfferPanel>(panel), shown, done_));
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

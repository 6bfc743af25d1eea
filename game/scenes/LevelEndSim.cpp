/*
 * Plays the level-complete panel for the simulated player and gathers what happened there into one
 * report. State changes of the main graph set the flags that Act reads; Act, called again while
 * the panel is up, records the panel once and then tries the multiply offer and the no-ads offer
 * in that order. The graph and ad listeners write into the same report as it goes, and Take hands
 * it out as the level ends. PreviewPanel stands apart and uses none of this state.
 */
#include "game/scenes/LevelEndSim.h"

#include "engine/flow/FlowGraph.h"
#include "engine/flow/FlowGraphOwner.h"
#include "game/level/LevelSettings.h"
#include "game/hero/eol/LevelCompletedView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"
#include "game/economy/offer/MultiplyCurrencyOffer.h"
#include "game/economy/offer/MultiplyCurrencyOfferController.h"
#include "game/flow/GameController.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/level/UnlockAsset.h"
#include "game/services/ads/AdManager.h"
#include "game/services/review/RatePopup.h"
#include "game/services/review/ReviewRequester.h"
#include "game/shop/unlocks/UnlockNotifications.h"

namespace Orvn {
namespace {

MultiplyCurrencyOfferController* Offers() {
  GameController* c = GameController::Instance();
  return c ? c->gameObject().GetComponent<MultiplyCurrencyOfferController>() : nullptr;
}

// A button the player can tap now: on a showing screen and taking taps.
bool Pressable(engine::UIRoot& ui, const char* name) {
  engine::GameObject* o = ui.FindObject(name);
  return o && o->activeInHierarchy();
}

}  // namespace

LevelEndSim::LevelEndSim(engine::flow::FlowGraph& mainGraph, bool buyNoAds)
    : graph_(mainGraph), buyNoAds_(buyNoAds), report_(std::make_shared<LevelEndReport>()),
      alive_(std::make_shared<bool>(true)) {
  // The simulated player puts the rating pop-up off, unless told otherwise (--review).
  if (RatePopup::Instance().answer == RateAnswer::Player) RatePopup::Instance().answer = RateAnswer::Decline;
  // The listeners capture the report by shared pointer instead of this object, so Take has to
  // empty it in place: with a new report put in its stead they would go on writing to the old one.
  std::shared_ptr<LevelEndReport> report = report_;
  eventListener_ = graph_.AddEventListener([report](std::string_view name) {
    if (name == "Multiply.Done") report->offerAccepted = true;
  });
  // Held weakly so the callback doesn't keep the flag alive itself; once this object is gone,
  // lock() yields null and the ad is not recorded.
  std::weak_ptr<bool> alive = alive_;
  interstitialToken_ = AdManager::onInterstitialAdShown.Add([alive, report](const std::string&) {
    if (alive.lock()) report->interstitial = true;
  });
}

LevelEndSim::~LevelEndSim() {
  *alive_ = false;
  // The graph is held by reference, so it must outlive this object.
  graph_.RemoveEventListener(eventListener_);
  AdManager::onInterstitialAdShown.Remove(interstitialToken_);
}

void LevelEndSim::OnMainState(const std::string& state) {
  inOffer_ = state == "Multiply Offer";
  if (state == "Level Complete") offerTried_ = noAdsTried_ = recorded_ = false;
}

// Read once the panel has revealed everything: the level's offer (before taking it resets
// it) and the features it unlocked.
void LevelEndSim::Record() {
  recorded_ = true;
  // The baseline for Take: with 3 requests here and 4 by then, the level reports a review.
  if (ReviewRequester* r = ReviewRequester::Instance()) popupsAtStart_ = r->popupRequests;
  if (MultiplyCurrencyOfferController* offers = Offers())
    if (MultiplyCurrencyOffer* offer = offers->CurrentOffer())
      report_->offer = offer->IsSpecialOffer ? "special" : "normal";
  if (GameController* c = GameController::Instance())
    for (UnlockNotifications* unlocks : c->gameObject().scene().FindObjectsOfType<UnlockNotifications>(true))
      if (unlocks->HasUnlock())
        for (const UnlockAsset* u : unlocks->EnabledUnlocks())
          if (u->UnlockedAtLevel() == unlocks->CurrentLevel()) report_->unlocked.push_back(u->name);
}

// False lets the caller press Continue in the same frame, so each branch that starts something
// returns true.
bool LevelEndSim::Act() {
  engine::UIRoot* ui = engine::UIRoot::Main();
  if (!ui) return false;
  if (inOffer_) return true;  // the ad and the count-up run
  if (!recorded_) {
    if (!Pressable(*ui, ScreenNames::kContinueButton)) return false;
    Record();
  }
  // Marked as tried before the press and whatever its result, so a button that stays up can't hold
  // the panel in a loop.
  if (!offerTried_ && Pressable(*ui, ScreenNames::kMultiplyOfferButton)) {
    offerTried_ = true;
    ui->Press(ScreenNames::kMultiplyOfferButton);
    return true;
  }
  if (!noAdsTried_ && Pressable(*ui, ScreenNames::kNoAdsButton)) {
    noAdsTried_ = true;
    report_->noAdsOffer = true;
    if (buyNoAds_) ui->Press(ScreenNames::kNoAdsButton);
    // An offer left unbought is still reported but doesn't hold Continue back; a purchase holds it
    // for this call only, since noAdsTried_ skips the branch next time.
    return buyNoAds_;
  }
  return false;
}

void LevelEndSim::PreviewPanel() {
  GameController* c = GameController::Instance();
  if (!c) return;
  // Stays null without a graph, a "level" entry or a matching type; the panels are then left as
  // they are.
  LevelSettings* settings = nullptr;
  if (auto* owner = c->gameObject().GetComponent<engine::flow::FlowGraphOwner>(); owner && owner->graph())
    if (auto* level = owner->graph()->blackboard().Find<ILevelSettings*>("level"))
      settings = dynamic_cast<LevelSettings*>(level->value);
  // The panel's variant for the level's kind, with everything revealed as at the end of its sequence.
  for (LevelCompletedView* panel : c->gameObject().scene().FindObjectsOfType<LevelCompletedView>(true)) {
    if (!settings) continue;
    panel->Reinitialize(settings->LevelTypeIndex(), settings->MultiplyCurrencyOffer());
    for (engine::Transform* t : {panel->MultiplyCurrencyOfferView.Get(), panel->ContinueButton.Get()})
      if (t) t->gameObject().SetActive(true);
  }
  if (MultiplyCurrencyOfferController* offers = Offers()) {
    offers->currentLevel = settings;
    offers->UpdateMultiplyCurrencyOffer();
  }
  for (UnlockNotifications* unlocks : c->gameObject().scene().FindObjectsOfType<UnlockNotifications>(true))
    if (unlocks->HasUnlock()) unlocks->ShowAndFocusCurrentUnlock();
}

LevelEndReport LevelEndSim::Take() {
  LevelEndReport done = *report_;
  // A review was requested when an attempt of this level reached the pop-up package.
  if (ReviewRequester* r = ReviewRequester::Instance()) done.review = r->popupRequests > popupsAtStart_;
  *report_ = LevelEndReport{};
  return done;
}

}  // namespace Orvn

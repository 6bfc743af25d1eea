/*
 * Runs the flow's store steps: starting the purchase library, deciding whether the VIP offer is
 * due, and showing it. The start and the offer begin their work in OnExecute, then poll in
 * OnUpdate until they can call EndAction. The due check and the showing are separate tasks that
 * share no state but the stored time: a check that passes already counts as an offer made, so the
 * graph has to follow it with the showing.
 */
#include "game/services/store/StoreTasks.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/flow/ParameterBinder.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Culture.h"
#include "game/core/DateTime.h"
#include "game/services/DVR.h"
#include "game/services/store/NoAdsPurchaseOffer.h"
#include "game/services/store/StoreKit.h"
#include "game/services/store/StoreScreens.h"
#include "game/services/analytics/SendSubscriptionActionEvent.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRoot.h"

namespace Orvn {
void RegisterStoreTasks(engine::flow::TaskRegistry& r) {
  r.Register<InitializeInAppPurchases>("InitializeInAppPurchases");
  r.Register<InitializeIAP>("InitializeIAP");
  r.Register<ConditionalShowVIPOffer>("ConditionalShowVIPOffer");
  r.Register<ShowVIPOffer>("ShowVIPOffer");
}
void RegisterStoreKinds(engine::AssetRegistry& registry) {
  registry.RegisterKind<StoreProduct>("StoreProduct");
  registry.RegisterKind<NoAdsPurchaseOfferSettings>("NoAdsPurchaseOfferSettings");
}
}  // namespace Orvn

void InitializeInAppPurchases::Bind(engine::flow::ParameterBinder& b) { b("IAPEnabled", IAPEnabled); }

void InitializeInAppPurchases::OnExecute() {
  if (!IAPEnabled.Get()) {
    EndAction(true);
    return;
  }
  std::vector<Orvn::StoreProduct*> products;
  if (engine::AssetRegistry* registry = engine::AssetRegistry::Current())
    products = registry->FindAll<Orvn::StoreProduct>();
  // Shared by the task and the callback, so an answer that comes after the task has dropped its
  // pointer still writes to live memory.
  auto answer = std::make_shared<int>(0);
  answer_ = answer;
  Orvn::StoreKit::Instance().InitializeIAPManager(
      products, [answer](Orvn::IAPOperationStatus status, const std::string&, const std::vector<Orvn::StoreProduct*>&) {
        // The first result stands: once the timeout has written 2, a late Success finds a non-zero
        // value and changes nothing.
        if (*answer == 0) *answer = status == Orvn::IAPOperationStatus::Success ? 1 : 2;
      });
}

void InitializeInAppPurchases::OnUpdate() {
  if (!answer_) return;
  // With the default limit of 2.5 seconds, a store still at 0 after that is treated as failed, so
  // the flow cannot hang on it.
  if (*answer_ == 0 && elapsedTime() > timeoutSeconds) {
    *answer_ = 2;
    LogWarning("the store did not start in time; going on without it");
  }
  if (*answer_ == 0) return;
  const bool started = *answer_ == 1;
  // Dropped before ending, so a further update returns at its first line and the action ends once.
  answer_.reset();
  EndAction(started);
}

void ConditionalShowVIPOffer::Bind(engine::flow::ParameterBinder& b) { b("LevelIndex", LevelIndex); }

bool ConditionalShowVIPOffer::Check() {
  const DVR& remote = DVR::Values();
  if (LevelIndex.Get() < remote.VIP_POPUP_MIN_LEVEL) return false;
  // The offer waits while the player is in a screen over the menu, and comes when they are back on it.
  if (engine::UIRoot* ui = engine::UIRoot::Main(); ui && !ui->OnlyShowing("MainMenu")) return false;
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  const Orvn::Culture& culture = Orvn::Culture::Current();
  const std::string stored = prefs.GetString(kPrefKey, "");
  const std::optional<Orvn::DateTime> parsed = stored.empty() ? std::nullopt : culture.ParseDateTime(stored);
  // A missing or unreadable time counts as the earliest date, which makes the offer due.
  const Orvn::DateTime last = parsed.value_or(Orvn::DateTime::MinValue());
  const Orvn::DateTime now = Orvn::DateTime::Now();
  if ((now - last).TotalSeconds() < static_cast<double>(remote.VIP_POPUP_FREQUENCY_SECONDS)) return false;
  // Stored before the screen opens, so the check itself uses up the turn. With a frequency of
  // 3600, asking again 10 seconds later finds 10 < 3600 and gets false.
  prefs.SetString(kPrefKey, culture.FormatDateTime(now));
  prefs.Flush();
  return true;
}

namespace {
engine::UIElement* VipScreen() {
  engine::UIRoot* ui = engine::UIRoot::Main();
  return ui ? ui->FindElement(Orvn::StoreScreens::kVipOffer) : nullptr;
}
}  // namespace

void ShowVIPOffer::OnExecute() {
  engine::UIElement* screen = VipScreen();
  if (!screen) {
    EndAction(true);
    return;
  }
  screen->Show(true);
  // Opening the screen is the first of its analytics.
  Orvn::SendSubscriptionActionEvent opened;
  opened.openMode = Orvn::BaseReference<std::string>(std::string("Popup"));
  opened.SendAnalyticEvent();
}

// Looks the screen up afresh on each update; one that no longer exists ends the step just as a
// closed one does.
void ShowVIPOffer::OnUpdate() {
  engine::UIElement* screen = VipScreen();
  if (!screen || !screen->IsVisible()) EndAction(true);
}

void ShowVIPOffer::OnStop() {
  // After a normal end the screen is already hidden or gone, so there is work here only when the
  // graph left early.
  if (!interrupted()) return;
  if (engine::UIElement* screen = VipScreen(); screen && screen->IsVisible()) screen->Hide(true);
}

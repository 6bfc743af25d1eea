/*
 * Gives testers console commands that push the running game into a chosen state: levels, themes,
 * balances, dates, screens and offers. Awake registers each command with a small lambda that
 * reaches this component through a reference and calls the matching method, whose returned text is
 * the reply; OnDestroy takes the commands away again. Failures travel as exceptions:
 * CommandRefused when the argument or the present state does not allow the command, runtime_error
 * when the scene lacks what it acts on. Commands that change a balance, a date or the level call
 * Keep afterwards so that the change reaches the preference file.
 */
#include "game/debug/DebugCommands.h"

#ifndef SKATELINE_SHIPPING

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/flow/StateMachine.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"
#include "game/core/DateTime.h"
#include "game/core/TimeSpan.h"
#include "game/flow/GameController.h"
#include "game/debug/DynamicVarConsole.h"
#include "game/debug/UaConsole.h"
#include "game/flow/GameLanguage.h"
#include "game/services/DVR.h"
#include "game/meta/ChestRoomController.h"
#include "game/meta/GiftOfferView.h"
#include "game/meta/WheelOfFortuneView.h"
#include "game/scenes/LevelLook.h"
#include "game/scenes/MainLevelPorts.h"
#include "game/services/ads/Corvelkit.h"
#include "game/shop/GameDataManager.h"
#include "game/shop/ShopItemCollection.h"

namespace Orvn {

namespace {

using engine::CommandRefused;

// Must equal the name of a state in the main flow graph, since SetLevel jumps to it by name and
// fails if no state answers to it.
constexpr const char* kPrepareLevelState = "Prepare Next Level Seed";
// Ten years either way: further than any date the game reads, and well inside its calendar.
constexpr double kMaxSeconds = 10.0 * 365.0 * 86400.0;

// The finite test is needed beside the range test: a comparison with NaN is false, so NaN would
// otherwise pass as being in range. The limit works out at 315360000 seconds, and negative values
// are allowed for moments in the past.
void CheckSeconds(float seconds) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxSeconds)
    throw CommandRefused(fmt::format("seconds must lie within {} (ten years) either way, got {}", kMaxSeconds, seconds));
}

// Both ends are included, so 3650 and -3650 pass and 3651 is refused. The limit is the same ten
// years of 365 days that CheckSeconds uses.
void CheckDays(int days) {
  if (days < -3650 || days > 3650) throw CommandRefused(fmt::format("days must lie within 3650 (ten years) either way, got {}", days));
}

std::string DateText(const DateTime& d) { return d.ToString(); }

// A stored value is not written through by itself; a tester's change is kept at once.
void Keep() { engine::PreferenceStore::Current().Flush(); }

// Turns a missing interface into an error, so callers can use the reference without a null test of
// their own.
engine::UIRoot& Ui() {
  engine::UIRoot* ui = engine::UIRoot::Main();
  if (!ui) throw std::runtime_error("the game has no interface to act on");
  return *ui;
}

// Walks from the game controller to its graph owner and on to the graph, and any gap on the way
// ends in the same error. The cast matters because the owner's graph may be of another kind, which
// has no states to change.
engine::flow::StateMachine& MainFlow() {
  GameController* game = GameController::Instance();
  auto* owner = game ? game->gameObject().GetComponent<engine::flow::FlowGraphOwner>() : nullptr;
  auto* machine = owner ? dynamic_cast<engine::flow::StateMachine*>(owner->graph()) : nullptr;
  if (!machine) throw std::runtime_error("the game's main flow is not running");
  return *machine;
}

}  // namespace

// OnDestroy unregisters by this list, so it must name the same commands as Register. A command
// added there but not here would stay in the console after this component is destroyed.
const std::vector<std::string>& DebugCommands::CommandNames() {
  static const std::vector<std::string> names = {
      "ShowAdConsole",        "SetLevel",           "ForceTheme",
      "UnlockAllCosmetics",   "SetLanguage",        "HideUI",
      "ShowUI",               "ExpireTournamentInSeconds", "SetDailyRewardDueInSeconds",
      "SetBalance",           "SetKeys",            "SetTickets",
      "SetEmeralds",          "SetHearts",          "ShowGreenScreen",
      "ShowChestRoom",        "HideChestRoom",      "ShowGiftOffer",
      "HideGiftOffer",        "ForceGrantGift",     "ForceException",
      "TestRewardedAdAvailability", "ShowWheelOfFortune", "HideWheelOfFortune",
      "SetEventActive",       "SetEventStartDate",  "SetEventNotificationDate",
      "ShowUaConsole",        "PrintDynamicVars"};
  return names;
}

void DebugCommands::Awake() { Register(); }

void DebugCommands::OnDestroy() {
  // A component that never registered must not remove names from the shared console, which another
  // instance may have put there.
  if (!registered_) return;
  auto& console = engine::DebugConsole::Instance();
  for (const std::string& name : CommandNames()) console.Unregister(name);
  registered_ = false;
}

void DebugCommands::Register() {
  auto& c = engine::DebugConsole::Instance();
  // The lambdas hold this reference instead of a plain pointer, because the console is a separate
  // singleton and can still hold them when the component has been destroyed. Each call resolves it
  // anew, and a dead one becomes an error in place of a call on a destroyed object.
  engine::Ref<DebugCommands> ref(this);
  // Every command acts through a safe reference: a console kept past the scene says so.
  auto self = [ref]() -> DebugCommands& {
    if (DebugCommands* d = ref.Get()) return *d;
    throw std::runtime_error("the game's scene is gone");
  };
  c.Register("ShowAdConsole", "Closes the shop and opens the ad testing console", [self] { return self().ShowAdConsole(); });
  c.Register("SetLevel", "Makes this the current level and prepares it", {"level"},
             [self](int level) { return self().SetLevel(level); });
  c.Register("ForceTheme", "Keeps this theme of the collection for every level", {"themeIndex"},
             [self](int index) { return self().ForceTheme(index); });
  c.Register("UnlockAllCosmetics", "Marks every shop item purchased", [self] { return self().UnlockAllCosmetics(); });
  c.Register("SetLanguage", "Switches the screens to this language of the term table", {"language"},
             [self](const std::string& language) { return self().SetLanguage(language); });
  c.Register("HideUI", "Hides the interface", [self] { return self().HideUI(); });
  c.Register("ShowUI", "Shows the interface again", [self] { return self().ShowUI(); });
  c.Register("ExpireTournamentInSeconds", "Ends the tournament this many seconds from now", {"seconds"},
             [self](float s) { return self().ExpireTournamentInSeconds(s); });
  c.Register("SetDailyRewardDueInSeconds", "Makes the daily reward due this many seconds from now", {"seconds"},
             [self](float s) { return self().SetDailyRewardDueInSeconds(s); });
  c.Register("SetBalance", "Sets the gem balance", {"newBalance"}, [self](float b) { return self().SetBalance(b); });
  c.Register("SetKeys", "Sets the key balance", {"balance"}, [self](int b) { return self().SetKeys(b); });
  c.Register("SetTickets", "Sets the ticket balance", {"balance"}, [self](int b) { return self().SetTickets(b); });
  c.Register("SetEmeralds", "Sets the emerald balance", {"balance"}, [self](int b) { return self().SetEmeralds(b); });
  c.Register("SetHearts", "Sets the heart balance", {"balance"}, [self](int b) { return self().SetHearts(b); });
  c.Register("ShowGreenScreen", "Keeps the green-screen theme for every level", [self] { return self().ShowGreenScreen(); });
  c.Register("ShowChestRoom", "Opens the chest room", [self] { return self().ShowChestRoom(); });
  c.Register("HideChestRoom", "Hides the chest room", [self] { return self().HideChestRoom(); });
  c.Register("ShowGiftOffer", "Opens the gift offer", [self] { return self().ShowGiftOffer(); });
  c.Register("HideGiftOffer", "Hides the gift offer", [self] { return self().HideGiftOffer(); });
  c.Register("ForceGrantGift", "Opens the offered gift without an ad", [self] { return self().ForceGrantGift(); });
  // This lambda returns nothing, unlike the others, because the method always throws and has no
  // reply to give.
  c.Register("ForceException", "Raises an error, to test error reporting", [self] { self().ForceException(); });
  c.Register("TestRewardedAdAvailability", "Says whether a rewarded ad is available",
             [self] { return self().TestRewardedAdAvailability(); });
  c.Register("ShowWheelOfFortune", "Opens the wheel of fortune", [self] { return self().ShowWheelOfFortune(); });
  c.Register("HideWheelOfFortune", "Hides the wheel of fortune", [self] { return self().HideWheelOfFortune(); });
  c.Register("SetEventActive", "Starts the seasonal event today", [self] { return self().SetEventActive(); });
  c.Register("SetEventStartDate", "Moves the seasonal event's start this many days back", {"daysAgo"},
             [self](int days) { return self().SetEventStartDate(days); });
  c.Register("SetEventNotificationDate", "Moves the day the event notice last showed this many days back",
             {"daysAgo"}, [self](int days) { return self().SetEventNotificationDate(days); });
  c.Register("ShowUaConsole", "Opens the scene look console", [self] { return self().ShowUaConsole(); });
  c.Register("PrintDynamicVars", "Lists the remote values, here and on a panel",
             [self] { return self().PrintDynamicVars(); });
  // Set last, so that OnDestroy unregisters only after the whole list has gone in.
  registered_ = true;
}

// Shared by the commands that show or hide a screen by name and category. The element is looked up
// first so that an unknown screen gives an error and not a reply claiming success; hiding the gift
// offer, for instance, replies with its name followed by "hidden".
std::string DebugCommands::ShowElement(const char* name, const char* category, bool show) {
  engine::UIRoot& ui = Ui();
  if (!ui.FindElement(name, category)) throw std::runtime_error(fmt::format("the game has no screen \"{}\"", name));
  if (show) ui.ShowElement(name, category);
  else ui.HideElement(name, category);
  return fmt::format("{} {}", name, show ? "shown" : "hidden");
}

// The flow is fetched before anything is sent, so without a running main flow the command fails
// with no screen touched. The two closing events go out before the console is shown, so that it
// does not open over the shop or the privacy settings.
std::string DebugCommands::ShowAdConsole() {
  // The shop's close is "Shop.Close" in the game's flow; nothing else is open over the menu.
  engine::flow::StateMachine& flow = MainFlow();
  flow.SendEvent("Shop.Close");
  flow.SendEvent("ClosePrivacySettings");
  return ShowElement("AdTestingConsole", engine::UIElement::kDefaultCategory, true);
}

std::string DebugCommands::SetLevel(int level) {
  if (level < 1) throw CommandRefused(fmt::format("levels count from 1, got {}", level));
  auto* ports = gameObject().scene().FindObjectOfType<MainLevelPorts>(true);
  if (!ports || !ports->Content()) throw std::runtime_error("the game has no level system");
  // The level system and the flow are both found before the level is written, so a scene lacking
  // either one fails with the current level unchanged.
  engine::flow::StateMachine& flow = MainFlow();
  ports->SetLevel(level);
  Keep();
  // Storing the number does not prepare anything by itself; entering this state makes the main
  // flow prepare the level just set, so the write has to come first.
  if (!flow.ChangeState(kPrepareLevelState))
    throw std::runtime_error(fmt::format("the main flow has no state \"{}\"", kPrepareLevelState));
  // The level is read back from the ports, so the reply shows what they now hold and not merely
  // what was typed.
  return fmt::format("level {}", ports->CurrentLevel());
}

// The index counts from 0 in the order of the theme collection, so with five themes 0 to 4 are
// accepted and 5 is refused. An empty collection is an error of its own, as there would be no
// valid range to quote.
std::string DebugCommands::ForceTheme(int themeIndex) {
  auto* look = gameObject().scene().FindObjectOfType<LevelLook>(true);
  ThemeController* themes = look ? look->themes.Get() : nullptr;
  ColorThemeCollection* collection = themes ? themes->ThemeCollection() : nullptr;
  if (!collection || collection->Count() == 0) throw std::runtime_error("the game has no colour themes");
  // Made signed so that the comparison with a negative index works as written; against an unsigned
  // count, -1 would turn into a huge number.
  const int count = static_cast<int>(collection->Count());
  if (themeIndex < 0 || themeIndex >= count)
    throw CommandRefused(fmt::format("theme index must be 0 to {}, got {}", count - 1, themeIndex));
  themes->SetPermanentTheme(themeIndex);
  // The theme is chosen first, because this call names none and shows whichever one the controller
  // holds as current.
  look->ShowCurrentTheme(true);
  OrvaneThemeAsset* theme = themes->CurrentTheme();
  return fmt::format("theme {} ({}) kept for every level", themeIndex, theme ? theme->name() : "?");
}

std::string DebugCommands::ShowGreenScreen() {
  auto* look = gameObject().scene().FindObjectOfType<LevelLook>(true);
  ThemeController* themes = look ? look->themes.Get() : nullptr;
  // Tested beforehand so that a controller without a green-screen theme is reported and the
  // current look stays as it is.
  if (!themes || !themes->greenScreenTheme) throw std::runtime_error("the game has no green-screen theme");
  themes->ApplyGreenScreenTheme();
  look->ShowCurrentTheme(true);
  return "green-screen theme kept for every level";
}

// Walks every page of every shop category, passing over empty slots, and reports only items that
// were not purchased before.
std::string DebugCommands::UnlockAllCosmetics() {
  int unlocked = 0;
  for (const auto& category : shopPageData) {
    if (!category) continue;
    for (ShopItemPage* page : category->Pages()) {
      if (!page) continue;
      ShopItemCollection* items = page->Items();
      // Counting before and after leaves out what was already owned: a page of 12 items with 5
      // purchased adds 7. A page without an item collection is still marked but adds nothing to
      // the count.
      const int before = items ? items->PurchasedCount() : 0;
      page->SetAllPurchased(true);
      if (items) unlocked += items->PurchasedCount() - before;
    }
  }
  // Saved once after all the pages, so the save holds the complete change.
  GameDataManager::SaveData();
  return fmt::format("{} item(s) unlocked", unlocked);
}

std::string DebugCommands::SetLanguage(const std::string& language) {
  // The name is checked against the term table before any switch, so a misspelt one leaves the
  // language alone, and the refusal lists the names that would work.
  if (!engine::Localization::HasLanguage(language)) {
    std::vector<std::string> names;
    for (const auto& l : engine::Localization::Table().Languages()) names.push_back(l.name);
    throw CommandRefused(
        fmt::format("the term table has no language \"{}\" (it has {})", language, fmt::join(names, ", ")));
  }
  GameLanguage::Choose(language);
  return fmt::format("language {}", engine::Localization::CurrentLanguage());
}

std::string DebugCommands::HideUI() {
  // Only the mask of the interface root changes; no element is hidden one by one, so each keeps
  // its own shown or hidden state for when the mask is put back.
  Ui().cullingMask = settings.HideUiMask();
  return fmt::format("interface mask {}", settings.HideUiMask());
}

std::string DebugCommands::ShowUI() {
  // Restores the default mask from the settings and not the one in force before HideUI, so calling
  // it without a HideUI first is fine and a repeat changes nothing.
  Ui().cullingMask = settings.UiCameraDefaultMask();
  return fmt::format("interface mask {}", settings.UiCameraDefaultMask());
}

std::string DebugCommands::ExpireTournamentInSeconds(float seconds) {
  CheckSeconds(seconds);
  UDateTimeVariable* end = tournamentExpireDate.Get();
  if (!end) throw std::runtime_error("the game has no tournament end date");
  // A negative number puts the end in the past: 60 ends the tournament in a minute, -60 had it end
  // a minute ago.
  const DateTime at = DateTime::Now() + TimeSpan::FromSeconds(seconds);
  end->Value(UDateTime(at));
  Keep();
  return "tournament ends " + DateText(at);
}

std::string DebugCommands::SetDailyRewardDueInSeconds(float seconds) {
  CheckSeconds(seconds);
  UDateTimeVariable* last = lastDailyRewardDate.Get();
  if (!last) throw std::runtime_error("the game has no daily reward date");
  // What is stored is the date of the last reward, not the due date, so a day of 86400 seconds is
  // taken off first. For 30 the stored date is 86370 seconds ago, which leaves 30 seconds of the
  // day to run. The reply gives this stored date.
  const DateTime at = DateTime::Now() - TimeSpan::FromSeconds(86400.0) + TimeSpan::FromSeconds(seconds);
  last->Value(UDateTime(at));
  Keep();
  return "last daily reward " + DateText(at);
}

std::string DebugCommands::SetBalance(float newBalance) {
  // Written as a negated test so that NaN is refused too, since NaN >= 0 is false; newBalance < 0
  // would let it through.
  if (!(newBalance >= 0.0f)) throw CommandRefused(fmt::format("a balance cannot be negative, got {}", newBalance));
  CurrencyAccount* gems = gemsAccount.Get();
  if (!gems) throw std::runtime_error("the game has no gem account");
  gems->SetBalance(newBalance);
  Keep();
  return fmt::format("gems {}", gems->Balance());
}

// Common path for the four whole-number currencies. The amount is checked before the account, so a
// negative number is refused even when the account is missing. The caller passes the account
// already resolved, possibly null, and the currency name serves both the error text and the reply.
std::string DebugCommands::SetCount(CurrencyAccount* account, const char* currency, int balance) {
  if (balance < 0) throw CommandRefused(fmt::format("a balance cannot be negative, got {}", balance));
  if (!account) throw std::runtime_error(fmt::format("the game has no {} account", currency));
  // Accounts take a float, which holds whole numbers exactly only up to 16777216; the reply reads
  // the balance back from the account.
  account->SetBalance(static_cast<float>(balance));
  Keep();
  return fmt::format("{} {}", currency, account->Balance());
}

std::string DebugCommands::SetKeys(int balance) { return SetCount(keysAccount.Get(), "keys", balance); }
std::string DebugCommands::SetTickets(int balance) { return SetCount(ticketsAccount.Get(), "tickets", balance); }
std::string DebugCommands::SetEmeralds(int balance) { return SetCount(emeraldsAccount.Get(), "emeralds", balance); }
std::string DebugCommands::SetHearts(int balance) { return SetCount(heartsAccount.Get(), "hearts", balance); }

std::string DebugCommands::ShowChestRoom() {
  auto* room = gameObject().scene().FindObjectOfType<ChestRoomController>(true);
  if (!room) throw std::runtime_error("the game has no chest room");
  room->ShowChestRoom();
  return "chest room shown";
}

std::string DebugCommands::HideChestRoom() {
  auto* room = gameObject().scene().FindObjectOfType<ChestRoomController>(true);
  // Hiding needs the view itself, where showing goes through the controller, so a controller
  // without a view is reported in the same way as no chest room.
  ChestRoomView* view = room ? room->chestRoomView.Get() : nullptr;
  if (!view) throw std::runtime_error("the game has no chest room");
  view->Hide();
  return "chest room hidden";
}

std::string DebugCommands::ShowGiftOffer() { return ShowElement(GiftOfferView::kName, GiftOfferView::kCategory, true); }
std::string DebugCommands::HideGiftOffer() { return ShowElement(GiftOfferView::kName, GiftOfferView::kCategory, false); }

// Plays the gift offer through without its ad. The checks run in a fixed order: the offer must
// exist, must be on screen so that it has drawn a prize, must not be opening already, and must
// have something to give.
std::string DebugCommands::ForceGrantGift() {
  auto* offer = gameObject().scene().FindObjectOfType<GiftOfferView>(true);
  if (!offer) throw std::runtime_error("the game has no gift offer");
  // The prize is drawn as the offer shows: open it first when it is not showing.
  if (!Ui().IsVisible(GiftOfferView::kName, GiftOfferView::kCategory))
    Ui().ShowElement(GiftOfferView::kName, GiftOfferView::kCategory, {.immediate = true});
  // Refusing here keeps a repeated command from granting the same gift a second time while the
  // first opening is still running.
  if (offer->IsOpening()) throw CommandRefused("the gift is opening already");
  if (!offer->Prize()) throw CommandRefused("the gift offer has nothing to give now");
  offer->GrantGift();
  return "gift opened";
}

void DebugCommands::ForceException() { throw std::runtime_error("test exception please ignore"); }

std::string DebugCommands::TestRewardedAdAvailability() {
  const bool available = Corvel::Corvelkit::Instance().IsRewardedVideoAdAvailable();
  // The same line goes to the log and to the console, so the answer can be found in either place.
  std::string line = std::string("[AdManager] - Rewarded ad available ") + (available ? "True" : "False");
  engine::Log::Debug(line);
  return line;
}

std::string DebugCommands::ShowWheelOfFortune() {
  return ShowElement(WheelOfFortuneView::kName, WheelOfFortuneView::kCategory, true);
}
std::string DebugCommands::HideWheelOfFortune() {
  return ShowElement(WheelOfFortuneView::kName, WheelOfFortuneView::kCategory, false);
}

std::string DebugCommands::SetEventActive() {
  // Date() drops the time of day, so the event starts at the beginning of today and has already
  // begun when the command returns.
  const DateTime today = DateTime::Now().Date();
  specialEventStartDate.Value(UDateTime(today));
  // The flag is raised after the date is set, so whatever reacts to the flag already finds today's
  // start.
  specialEventActive.Value(true);
  Keep();
  return "seasonal event started " + DateText(today);
}

std::string DebugCommands::SetEventStartDate(int daysAgo) {
  CheckDays(daysAgo);
  // Counts back from the beginning of today: 3 gives the start of the day three days ago, 0 gives
  // today, and -2 puts the start two days ahead. Unlike SetEventActive, this leaves the active
  // flag as it was.
  const DateTime at = DateTime::Now().Date() - TimeSpan::FromSeconds(86400.0 * daysAgo);
  specialEventStartDate.Value(UDateTime(at));
  Keep();
  return "seasonal event start " + DateText(at);
}

std::string DebugCommands::SetEventNotificationDate(int daysAgo) {
  CheckDays(daysAgo);
  // Same reckoning as for the start date: 1 makes the notice count as last shown yesterday, and 0
  // as shown today.
  const DateTime at = DateTime::Now().Date() - TimeSpan::FromSeconds(86400.0 * daysAgo);
  specialEventNotificationLastShown.Value(UDateTime(at));
  Keep();
  return "seasonal event notice last shown " + DateText(at);
}

std::string DebugCommands::ShowUaConsole() { return ShowElement(UaConsole::kName, UaConsole::kCategory, true); }

std::string DebugCommands::PrintDynamicVars() {
  // Throws if the panel is missing, so the values are then not listed in the console either. The
  // reply of ShowElement is dropped because the printout takes its place.
  ShowElement(DynamicVarConsole::kName, DynamicVarConsole::kCategory, true);
  return DynamicVarConsole::Printout(DVR::Values());
}

}  // namespace Orvn

#endif  // SKATELINE_SHIPPING

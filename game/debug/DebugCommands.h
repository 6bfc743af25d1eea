#pragma once
// The testers' commands, registered with the debug console while this component lives:
// jump to a level, recolour the world, unlock every cosmetic, switch the language, hide
// the interface, move the dates of the tournament, the daily reward and the seasonal
// event, set every balance, open the prize rooms and the ad console, test error
// reporting. Each command is named after its method and acts on the game's own objects.
//
// A command refuses what it cannot honour (a level below 1, a theme index outside the
// collection, a negative balance, a language the term table lacks) with a message and
// changes nothing. A shipped build has none of this (SKATELINE_SHIPPING).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/core/SharedVariables.h"
#include "game/debug/DebugCommandsSettings.h"
#include "game/economy/CurrencyAccount.h"
#include "game/shop/ShopItemPageCollection.h"

namespace Orvn {

class DebugCommands final : public engine::Component {
 public:
  using Settings = DebugCommandsSettings;

  // Every shop category's page list.
  std::vector<engine::Ref<ShopItemPageCollection>> shopPageData;
  engine::Ref<UDateTimeVariable> tournamentExpireDate;
  engine::Ref<UDateTimeVariable> lastDailyRewardDate;
  engine::Ref<CurrencyAccount> gemsAccount;
  engine::Ref<CurrencyAccount> keysAccount;
  engine::Ref<CurrencyAccount> ticketsAccount;
  engine::Ref<CurrencyAccount> emeraldsAccount;
  engine::Ref<CurrencyAccount> heartsAccount;
  BaseReference<bool> specialEventActive{false};
  BaseReference<UDateTime> specialEventStartDate;
  BaseReference<UDateTime> specialEventNotificationLastShown;
  Settings settings;

  // The names of every command, in the order they are registered.
  static const std::vector<std::string>& CommandNames();

  void Awake() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "DebugCommands"; }

  std::string ShowAdConsole();
  std::string SetLevel(int level);
  std::string ForceTheme(int themeIndex);
  std::string UnlockAllCosmetics();
  std::string SetLanguage(const std::string& language);
  std::string HideUI();
  std::string ShowUI();
  std::string ExpireTournamentInSeconds(float seconds);
  std::string SetDailyRewardDueInSeconds(float seconds);
  std::string SetBalance(float newBalance);
  std::string SetKeys(int balance);
  std::string SetTickets(int balance);
  std::string SetEmeralds(int balance);
  std::string SetHearts(int balance);
  std::string ShowGreenScreen();
  std::string ShowChestRoom();
  std::string HideChestRoom();
  std::string ShowGiftOffer();
  std::string HideGiftOffer();
  std::string ForceGrantGift();
  void ForceException();
  std::string TestRewardedAdAvailability();
  std::string ShowWheelOfFortune();
  std::string HideWheelOfFortune();
  std::string SetEventActive();
  std::string SetEventStartDate(int daysAgo);
  std::string SetEventNotificationDate(int daysAgo);
  // Beyond the table: the panels of the look console and the remote values.
  std::string ShowUaConsole();
  std::string PrintDynamicVars();

 private:
  void Register();
  std::string SetCount(CurrencyAccount* account, const char* currency, int balance);
  std::string ShowElement(const char* name, const char* category, bool show);
  bool registered_ = false;
};

}  // namespace Orvn

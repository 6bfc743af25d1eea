// `skateline shop`: the player's shop items in the data folder, for a tester or designer.
//   shop list [--category characters|skates] [--json]   every item: category, rarity, price,
//                                                       ads needed, owned, new, worn
//   shop unlock KEY [--equip]                           owns the item (and wears it)
//   shop equip KEY                                      wears an owned item
// Changes are saved at once, as the game saves them; `play` then shows the hero wearing them.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "game/shop/ShopInventory.h"

namespace {

using Orvn::GDEShopItemData;
using Orvn::GDEShopItemExtensions;
using Orvn::ShopItemCategory;

// One set of options shared by the three subcommands: list reads category and json, unlock reads
// key and equip, and equip reads key alone.
struct ShopOptions {
  std::string category;
  bool json = false;
  std::string key;
  bool equip = false;
};

// These strings go into both the table and the JSON, so changing one changes the output for
// whatever reads it.
const char* RarityName(Orvn::Rarity r) {
  switch (r) {
    case Orvn::Rarity::Common: return "Common";
    case Orvn::Rarity::UnCommon: return "UnCommon";
    case Orvn::Rarity::Rare: return "Rare";
    case Orvn::Rarity::VeryRare: return "VeryRare";
  }
  // Reached only by a value that matches none of the cases above.
  return "Unknown";
}

int List(const ShopOptions& o) {
  // Checked before the boot, so a mistyped category exits with 2 without starting the game. An
  // empty category means both kinds.
  if (!o.category.empty() && o.category != "characters" && o.category != "skates") {
    fmt::print(stderr, "shop list: --category takes characters or skates, not \"{}\"\n", o.category);
    return 2;
  }
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("shop", app::Globals().dataDir);
  if (!boot) return app::BootFailure();
  Orvn::ShopInventory shop;
  // Index 0 is the character and 1 the skates; the loop below picks the slot by the same order.
  const std::string worn[2] = {shop.Equipped(ShopItemCategory::Character).key(),
                               shop.Equipped(ShopItemCategory::RollerSkates).key()};
  std::vector<GDEShopItemData> items = o.category.empty() ? shop.Items()
                                       : shop.Items(o.category == "characters" ? ShopItemCategory::Character
                                                                                : ShopItemCategory::RollerSkates);
  // The heading belongs to the table only: with --json each output line has to be an object.
  if (!o.json) fmt::print("{:<38} {:<10} {:<9} {:>7} {:>4}  state\n", "item", "category", "rarity", "price", "ads");
  for (const GDEShopItemData& item : items) {
    // Whatever is not a character is shown, and compared with the worn item, as skates.
    const bool character = GDEShopItemExtensions::Category(item) == ShopItemCategory::Character;
    const bool wearing = item.key() == worn[character ? 0 : 1];
    if (o.json) {
      // ordered_json keeps the keys in the order written here; plain nlohmann::json would sort
      // them by name.
      nlohmann::ordered_json line = {{"key", item.key()},
                                     {"category", character ? "Character" : "RollerSkates"},
                                     {"rarity", RarityName(GDEShopItemExtensions::Rarity(item))},
                                     {"price", item.Price()},
                                     {"adsNeeded", item.TargetUnlockAmount()},
                                     {"adsWatched", item.CurrentUnlockAmount()},
                                     {"owned", item.IsPurchased()},
                                     {"new", item.IsNew()},
                                     {"equipped", wearing}};
      fmt::print("{}\n", line.dump());
      continue;
    }
    // An item with 1 of 3 ads watched reads "locked 1/3", and "locked 1/3, new" if it is also new;
    // an owned one being worn reads "owned, worn".
    std::string state = item.IsPurchased() ? "owned" : fmt::format("locked {}/{}", item.CurrentUnlockAmount(), item.TargetUnlockAmount());
    if (item.IsNew()) state += ", new";
    if (wearing) state += ", worn";
    // The widths are minimums, so a key longer than 38 characters pushes the columns right and is
    // not cut. The price is rounded to a whole number here, while the JSON carries it unrounded.
    fmt::print("{:<38} {:<10} {:<9} {:>7.0f} {:>4}  {}\n", item.key(), character ? "character" : "skates",
               RarityName(GDEShopItemExtensions::Rarity(item)), item.Price(), item.TargetUnlockAmount(), state);
  }
  return 0;
}

// Serves both unlock and equip, which share the boot and the key lookup and part ways after it.
// Unlike list's filter, the key can only be checked once the game has booted.
int Change(const ShopOptions& o, bool unlock) {
  const char* what = unlock ? "shop unlock" : "shop equip";
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("shop", app::Globals().dataDir);
  if (!boot) return app::BootFailure();
  Orvn::ShopInventory shop;
  // Comes before any change, so an unknown key exits with 2 and leaves the items as they were.
  if (!shop.Find(o.key)) {
    fmt::print(stderr, "{}: there is no shop item \"{}\" (`skateline shop list` lists them)\n", what, o.key);
    return 2;
  }
  if (unlock) {
    // A false result is reported as owned already and still exits with 0, so a script can repeat
    // an unlock without failing.
    if (!shop.Unlock(o.key, o.equip)) fmt::print("{} was owned already\n", o.key);
    else fmt::print("{} unlocked\n", o.key);
    if (o.equip) fmt::print("{} worn\n", o.key);
    return 0;
  }
  // Only equip gets here, since the unlock branch has returned. An item that exists but is not
  // owned exits with 1, apart from the 2 of an unknown key.
  if (!shop.IsOwned(o.key)) {
    fmt::print(stderr, "{}: {} is not owned; `skateline shop unlock {} --equip` owns and wears it\n", what, o.key, o.key);
    return 1;
  }
  shop.Equip(o.key);
  fmt::print("{} worn\n", o.key);
  return 0;
}

app::CommandRegistry::Add shopCommand("shop", [](CLI::App& root) {
  // Static for the callbacks, which run after this lambda has returned and use it without
  // capturing it.
  static ShopOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("shop", "The player's shop items: list them, unlock or wear one (saved in the data folder)");
  // Exactly one subcommand must be given, so a single run never mixes the fields that the
  // subcommands share.
  cmd->require_subcommand(1);
  auto* list = cmd->add_subcommand("list", "Every shop item with its category, rarity, price, ads needed and state");
  list->add_option("--category", o.category, "Only characters, or only skates");
  list->add_flag("--json", o.json, "One JSON object a line");
  list->callback([] { app::ExitCode() = app::ExitAfterSaves("shop", List(o)); });
  auto* unlock = cmd->add_subcommand("unlock", "Own a shop item (it shows as new until worn)");
  // A name without dashes makes this a positional argument: the key is typed straight after
  // unlock.
  unlock->add_option("key", o.key, "The item's key, e.g. Skates_Rare_Tiger")->required();
  unlock->add_flag("--equip", o.equip, "Wear it too");
  unlock->callback([] { app::ExitCode() = app::ExitAfterSaves("shop", Change(o, true)); });
  auto* equip = cmd->add_subcommand("equip", "Wear an owned shop item");
  equip->add_option("key", o.key, "The item's key")->required();
  // The false selects the equip path in Change, where o.equip is not read.
  equip->callback([] { app::ExitCode() = app::ExitAfterSaves("shop", Change(o, false)); });
});

}  // namespace

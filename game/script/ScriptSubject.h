#pragma once
// What `print`, `expect` and `let` read from the running game, and how expect compares.
//
//   screen                 the screens showing (panels, open notifications, the ad), by name
//   balances               every currency's balance: "Gems 120, Emeralds 0, ..."
//   balance CURRENCY       one currency's saved balance (Gems, Emeralds, Keys, ...)
//   var NAME               a shared variable's value
//   pref KEY               a stored preference ("(none)" when it is not stored)
//   item KEY FIELD         a field of an item data record
//   label NAME             the text a label on screen shows
//   skates                 how far the skates are spread, 0 (closed) to 1
//   sound                  "on" or "off": whether the game can be heard
//   state                  the main flow graph's state
//   clock                  the game clock, local time
//   NAME                   (print only) a shared variable
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"

namespace Orvn {

class GameBootstrap;
class CurrencyAccount;

// Words from `from` on name one subject; how many it takes (0: not a subject).
size_t SubjectLength(const std::vector<std::string>& words, size_t from);

// The subject's value now, or none with `error` saying why (an unknown currency, ...).
// The account the player's balance of a currency lives in: "<Currency>Account", else the
// first enabled account of that currency (the run's own accounts are disabled).
CurrencyAccount* AccountOf(engine::AssetRegistry& registry, const std::string& currency);

std::optional<std::string> ReadSubject(GameBootstrap& boot, const std::vector<std::string>& subject,
                                       std::string& error);

// The names of what shows now, in tree order.
std::vector<std::string> VisibleScreens();

// Comparison operators of expect: = != < <= > >=.
bool IsComparison(const std::string& word);
// Numbers compare as numbers (= within a millionth), anything else as text (= and != only).
// None when the operator needs numbers and either side is not one.
std::optional<bool> Compare(const std::string& actual, const std::string& op, const std::string& expected);

}  // namespace Orvn

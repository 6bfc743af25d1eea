/*
 * Reads the running game as text for a script and compares such texts. SubjectLength tells how
 * many words of a line name a subject, ReadSubject turns those words into a string or a reason it
 * could not, and Compare then judges two strings, as numbers when both parse fully. Values come
 * live from the asset registry, singleton services, preference store, UI tree and analytics log.
 * Nothing is cached here, so a later read sees later play.
 */
#include "game/script/ScriptSubject.h"

#include "game/services/AppIconService.h"
#include "game/shop/ShopItemPage.h"
#include "game/services/ads/Corvelkit.h"
#include "game/services/store/StoreKit.h"

#include <any>
#include <charconv>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "engine/audio/AudioManager.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRoot.h"
#include "game/core/BaseVariable.h"
#include "game/core/ClockText.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyAccount.h"
#include "game/flow/GameController.h"
#include "game/hero/control/SkatesController.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/analytics/JsonLinesAnalyticsClient.h"

namespace Orvn {

namespace {

// Whole numbers without a fraction, others with what they need (0.25, 1.5).
std::string Number(double v) {
  // The 1e15 bound keeps llround within a 64-bit integer; 120.0 gives "120".
  if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15) return fmt::format("{}", std::llround(v));
  // Four decimals always leave a point in the text, which stops the trimming loop: 0.25 goes from
  // "0.2500" to "0.25".
  std::string text = fmt::format("{:.4f}", v);
  while (text.back() == '0') text.pop_back();
  // A fraction that rounds away leaves a bare point: 2.99999 becomes "3.0000", then "3.", then
  // "3".
  if (text.back() == '.') text.pop_back();
  return text;
}

// Accepts the text only when the parse uses all of it, so "12" is a number while "12 Gems" and ""
// are not. from_chars ignores the locale and skips no leading spaces.
std::optional<double> AsNumber(const std::string& text) {
  double v = 0.0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return v;
}

}  // namespace

// The lookup by name comes first and does not look at Enabled: "Gems" finds "GemsAccount" even if
// that account is disabled. The flag counts only in the scan that follows.
CurrencyAccount* AccountOf(engine::AssetRegistry& registry, const std::string& currency) {
  if (auto* named = registry.Find<CurrencyAccount>(currency + "Account")) return named;
  for (CurrencyAccount* a : registry.FindAll<CurrencyAccount>())
    if (a->Enabled() && a->CurrencyType() && a->CurrencyType()->CurrencyName() == currency) return a;
  return nullptr;
}

namespace {

// any_cast matches the exact type held, and its pointer form gives null instead of throwing on a
// mismatch. A variable of another type, such as double, therefore yields none until it gets a line
// here.
std::optional<std::string> VariableText(const AnyBaseVariable& variable) {
  const std::any value = variable.BaseValue();
  if (const int* i = std::any_cast<int>(&value)) return std::to_string(*i);
  if (const float* f = std::any_cast<float>(&value)) return Number(*f);
  if (const bool* b = std::any_cast<bool>(&value)) return std::string(*b ? "true" : "false");
  if (const std::string* s = std::any_cast<std::string>(&value)) return *s;
  return std::nullopt;
}

// Null when there is no controller, or when the controller has no player character.
engine::GameObject* ScriptHero() {
  GameController* controller = GameController::Instance();
  return controller ? controller->PlayerCharacter() : nullptr;
}

// Lets a reader set the reason and return none in one statement.
std::optional<std::string> Fail(std::string& error, std::string why) {
  error = std::move(why);
  return std::nullopt;
}

// Checks the record, then the field's declared type and its presence, before a typed getter is
// called, so a misspelt key or field ends in a message.
std::optional<std::string> ItemField(const std::string& key, const std::string& field, std::string& error) {
  const auto& tables = engine::ItemDataTables::Current();
  if (!tables.HasRecord(key)) return Fail(error, fmt::format("there is no item \"{}\"", key));
  const auto type = tables.DeclaredType(tables.SchemaOf(key), field);
  if (!type || !tables.HasField(key, field))
    return Fail(error, fmt::format("item \"{}\" has no field \"{}\"", key, field));
  switch (*type) {
    case engine::FieldType::Int: return std::to_string(tables.GetInt(key, field));
    case engine::FieldType::Float: return Number(tables.GetFloat(key, field));
    case engine::FieldType::Bool: return std::string(tables.GetBool(key, field) ? "true" : "false");
    case engine::FieldType::Text: return tables.GetString(key, field);
    default: return Fail(error, fmt::format("item field \"{}\" is a list, which cannot be compared", field));
  }
}

// The sources less the sinks of a currency among the resource events logged so far.
std::optional<std::string> NetFlow(const std::filesystem::path& log, const std::string& currency, std::string& error) {
  std::ifstream in(log);
  // A missing log is an error, so it cannot pass for a net flow of 0.
  if (!in) return Fail(error, fmt::format("there is no analytics log at {}", log.string()));
  double net = 0.0;
  std::string line;
  while (std::getline(in, line)) {
    // With exceptions turned off, a malformed line parses to a discarded value, which is_object
    // rejects; value() may be called only after that test because it throws on anything but an
    // object.
    const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_object() || e.value("kind", "") != "resource" || e.value("currency", "") != currency) continue;
    const double amount = e.value("amount", 0.0);
    // Only "Sink" subtracts, and every other flow adds: a source of 50 and a sink of 20 give 30.
    net += e.value("flow", "") == "Sink" ? -amount : amount;
  }
  return Number(net);
}

}  // namespace

// In "balance Gems = 120" the subject takes 2 words, which puts the operator at from + 2. A
// keyword lacking its operands gives 0, as does an unknown word, and ReadSubject takes 0 to mean a
// variable's name.
size_t SubjectLength(const std::vector<std::string>& w, size_t from) {
  if (from >= w.size()) return 0;
  const std::string& first = w[from];
  const size_t left = w.size() - from;
  if (first == "screen" || first == "balances" || first == "skates" || first == "sound" || first == "state" ||
      first == "clock" || first == "banner" || first == "owned" || first == "icon")
    return 1;
  if ((first == "balance" || first == "var" || first == "pref" || first == "label" || first == "unlocked" ||
       first == "flow") &&
      left >= 2)
    return 2;
  if (first == "item" && left >= 3) return 3;
  return 0;
}

// UI elements come first, then the open notification, then the ad. An element counts only if it is
// visible and its object is active in the hierarchy.
std::vector<std::string> VisibleScreens() {
  std::vector<std::string> names;
  engine::UIRoot* ui = engine::UIRoot::Main();
  if (!ui) return names;
  for (engine::UIElement* e : ui->Elements())
    if (e->IsVisible() && e->gameObject().activeInHierarchy()) names.push_back(e->gameObject().name());
  // A notification is made from its template: it goes by the template's name.
  if (engine::UINotification* n = ui->OpenNotification()) {
    std::string name = n->gameObject().name();
    if (constexpr std::string_view clone = "(Clone)"; name.ends_with(clone)) name.resize(name.size() - clone.size());
    names.push_back(name);
  }
  // The ad kit's own screen, over everything while an ad plays.
  if (Corvel::Corvelkit::Instance().IsShowing()) names.push_back("AdScreen");
  return names;
}

// `s` must hold at least one word, and the operands its keyword needs: several branches index s[1]
// and s[2] unchecked. SubjectLength gives the right count.
std::optional<std::string> ReadSubject(GameBootstrap& boot, const std::vector<std::string>& s, std::string& error) {
  engine::AssetRegistry& registry = boot.registry();
  const std::string& what = s.at(0);
  if (what == "screen") return fmt::format("{}", fmt::join(VisibleScreens(), ", "));
  if (what == "balances") {
    std::vector<std::string> parts;
    // Currencies without an account are left out of the list.
    for (Currency* c : registry.FindAll<Currency>())
      if (CurrencyAccount* a = AccountOf(registry, c->CurrencyName()))
        parts.push_back(c->CurrencyName() + " " + Number(a->Balance()));
    return fmt::format("{}", fmt::join(parts, ", "));
  }
  if (what == "unlocked") {
    const ShopItemPage* page = registry.Find<ShopItemPage>(s[1]);
    if (!page) return Fail(error, fmt::format("there is no shop page \"{}\"", s[1]));
    return std::to_string(page->UnlockedCount());
  }
  if (what == "flow") return NetFlow(boot.dataDir() / JsonLinesAnalyticsClient::kFileName, s[1], error);
  if (what == "balance") {
    CurrencyAccount* account = AccountOf(registry, s[1]);
    if (!account) return Fail(error, fmt::format("there is no currency \"{}\" with an account", s[1]));
    return Number(account->Balance());
  }
  // "var NAME", or a lone NAME that is no subject of its own.
  if (what == "var" || SubjectLength(s, 0) == 0) {
    // The last word is the name in both forms, "var NAME" and NAME.
    const std::string& name = s.back();
    auto* variable = registry.Find<AnyBaseVariable>(name);
    if (!variable) return Fail(error, fmt::format("there is no shared variable \"{}\"", name));
    if (auto text = VariableText(*variable)) return text;
    return Fail(error, fmt::format("shared variable \"{}\" holds a value that cannot be shown as text", name));
  }
  if (what == "pref") {
    const auto& store = engine::PreferenceStore::Current();
    if (!store.HasKey(s[1])) return std::string("(none)");
    // Entries are typed and one of another kind reads as the default: the kind whose read
    // ignores the default is the one stored.
    if (store.GetInt(s[1], 0) == store.GetInt(s[1], 1)) return std::to_string(store.GetInt(s[1]));
    // Stored text answers 0 then 1 to both pairs of reads and so falls through to GetString. Exact
    // float equality is right here, since a stored float is read twice unchanged.
    if (store.GetFloat(s[1], 0.0f) == store.GetFloat(s[1], 1.0f)) return Number(store.GetFloat(s[1]));
    return store.GetString(s[1]);
  }
  if (what == "item") return ItemField(s[1], s[2], error);
  if (what == "label") {
    engine::UIRoot* ui = engine::UIRoot::Main();
    // The name may be that of an object holding the label, such as a button. Failing when it is
    // absent keeps "not there yet" distinct from an empty label.
    engine::GameObject* object = ui ? ui->FindObject(s[1]) : nullptr;
    engine::Label* label = object ? object->GetComponentInChildren<engine::Label>() : nullptr;
    if (!label) return Fail(error, fmt::format("no label \"{}\" is on screen", s[1]));
    return label->text;
  }
  if (what == "skates") {
    engine::GameObject* hero = ScriptHero();
    SkatesController* skates = hero ? hero->GetComponent<SkatesController>() : nullptr;
    if (!skates) return Fail(error, "there is no hero with skates yet");
    return Number(skates->t);
  }
  if (what == "banner") return std::string(Corvel::Corvelkit::Instance().BannerShown() ? "shown" : "hidden");
  if (what == "owned") {
    // What the store's ledger says the player owns, whatever the game knows of it.
    std::string owned;
    // The fixed order keeps the text comparable: owning both always reads "no_ads,vip_weekly".
    for (const char* product : {"no_ads", "vip_weekly"})
      if (StoreKit::Instance().Owns(product)) owned += (owned.empty() ? "" : ",") + std::string(product);
    return owned.empty() ? std::string("(none)") : owned;
  }
  // The home-screen icon the platform was last asked for.
  if (what == "icon") return AppIconService::Instance().CurrentIconName();
  if (what == "sound") {
    const auto& audio = engine::AudioManager::Instance();
    // Muting and a master volume of zero both count as off.
    return std::string(audio.IsMuted() || audio.MasterVolume() <= 0.0f ? "off" : "on");
  }
  if (what == "state") {
    GameController* controller = GameController::Instance();
    auto* owner = controller ? controller->gameObject().GetComponent<engine::flow::FlowGraphOwner>() : nullptr;
    if (!owner || !owner->graph()) return Fail(error, "the main flow graph is not running yet");
    return owner->graph()->CurrentStateName();
  }
  if (what == "clock") return FormatClockInstant(engine::WallClock::NowUnixMicros());
  // Reached only if SubjectLength accepts a word that has no branch above, so a new subject must
  // be added in both places.
  return Fail(error, fmt::format("\"{}\" is not something to read", what));
}

bool IsComparison(const std::string& w) {
  return w == "=" || w == "!=" || w == "<" || w == "<=" || w == ">" || w == ">=";
}

// The tolerance grows with the expected value: 0.00012 for 120, but 2 for 2000000, where 2000001
// still counts as equal. The strict operators step outside that band, so values that are "=" are
// never also "<" or ">".
std::optional<bool> Compare(const std::string& actual, const std::string& op, const std::string& expected) {
  const auto a = AsNumber(actual), e = AsNumber(expected);
  if (a && e) {
    const double tolerance = 1e-6 * std::max(1.0, std::fabs(*e));
    if (op == "=") return std::fabs(*a - *e) <= tolerance;
    if (op == "!=") return std::fabs(*a - *e) > tolerance;
    if (op == "<") return *a < *e - tolerance;
    if (op == "<=") return *a <= *e + tolerance;
    if (op == ">") return *a > *e + tolerance;
    if (op == ">=") return *a >= *e - tolerance;
  }
  // Reached when either side is not a number, as in "sound = on"; the match is exact, including
  // case.
  if (op == "=") return actual == expected;
  if (op == "!=") return actual != expected;
  return std::nullopt;
}

}  // namespace Orvn

/*
 * Keeps the unpaid rewards as JSON text in the preference store and pays them one at a time. Owe
 * numbers payments and appends them; Settle finds one by id, hands it over through Pay, strikes it
 * and tells the listeners. No list is held between calls: Read parses it from the store and Write
 * puts all of it back, so a change has to read, edit and write inside one flush hold.
 */
#include "game/economy/rewards/RewardLedger.h"

#include "game/economy/CurrencyFlowReason.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/economy/CurrencyAccount.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

namespace {
RewardLedger*& CurrentSlot() {
  static RewardLedger* current = nullptr;
  return current;
}

nlohmann::json ToJson(const RewardPayment& p) {
  nlohmann::json j{{"id", p.id}, {"source", p.source}};
  if (p.kind == RewardPayment::Kind::Currency) {
    j["kind"] = "Currency";
    j["account"] = p.account;
    j["currency"] = p.currency;
    j["amount"] = p.amount;
  } else {
    j["kind"] = "ShopItem";
    j["item"] = p.item;
  }
  return j;
}

// Fields fetched with at() must be present, or the exception rejects the whole list; source and
// currency may be absent and become empty. A shop item's amount is not stored and comes back as 1.
RewardPayment FromJson(const nlohmann::json& j) {
  RewardPayment p;
  p.id = j.at("id").get<int64_t>();
  p.source = j.value("source", "");
  if (j.at("kind").get<std::string>() == "Currency") {
    p.kind = RewardPayment::Kind::Currency;
    p.account = j.at("account").get<std::string>();
    p.currency = j.value("currency", "");
    p.amount = j.at("amount").get<int>();
  } else {
    p.kind = RewardPayment::Kind::ShopItem;
    p.item = j.at("item").get<std::string>();
    p.amount = 1;
  }
  return p;
}
}  // namespace

RewardLedger::RewardLedger(engine::PreferenceStore& store, engine::ItemDataTables& tables,
                           const engine::AssetLookup& accounts)
    : store_(store), tables_(tables), accounts_(accounts) {
  // A list that cannot be read is kept aside, never written over.
  const std::string text = store_.GetString(kOwedKey);
  if (text.empty()) return;
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    // Parsed only to learn whether every entry can be read; the results are dropped, as Read
    // parses afresh.
    for (const nlohmann::json& p : j.at("owed")) FromJson(p);
  } catch (const std::exception& e) {
    const std::string aside = std::string(kOwedKey) + ".unreadable";
    engine::Log::Errorf("[RewardLedger] - the owed rewards cannot be read ({}); kept as \"{}\", starting with none owed",
                        e.what(), aside);
    store_.SetString(aside, text);
    store_.DeleteKey(kOwedKey);
    store_.Flush();
  }
}

// The slot is cleared only if it still points here, so destroying an old ledger leaves a newer
// current one in place.
RewardLedger::~RewardLedger() {
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

RewardLedger* RewardLedger::Current() { return CurrentSlot(); }
void RewardLedger::SetCurrent(RewardLedger* ledger) { CurrentSlot() = ledger; }

RewardLedger::Book RewardLedger::Read() const {
  Book book;
  const std::string text = store_.GetString(kOwedKey);
  if (text.empty()) return book;
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    book.next = j.value("next", int64_t{1});
    for (const nlohmann::json& p : j.at("owed")) book.owed.push_back(FromJson(p));
  } catch (const std::exception& e) {
    // Never silently: the entry stays as it is in the store until a write replaces it.
    engine::Log::Errorf("[RewardLedger] - the owed rewards (\"{}\") cannot be read: {}", kOwedKey, e.what());
  }
  return book;
}

void RewardLedger::Write(const Book& book) {
  // An empty list is still written, to keep next: once ids 1 and 2 are paid the entry holds next
  // 3, so a later payment does not reuse an id.
  if (book.owed.empty()) {
    store_.SetString(kOwedKey, nlohmann::json{{"next", book.next}, {"owed", nlohmann::json::array()}}.dump());
    return;
  }
  nlohmann::json owed = nlohmann::json::array();
  for (const RewardPayment& p : book.owed) owed.push_back(ToJson(p));
  store_.SetString(kOwedKey, nlohmann::json{{"next", book.next}, {"owed", owed}}.dump());
}

std::vector<RewardPayment> RewardLedger::Owe(std::vector<RewardPayment> payments,
                                             const std::function<void()>& alsoRecord) {
  engine::PreferenceStore::FlushHold hold(store_);
  Book book = Read();
  for (RewardPayment& p : payments) {
    // With next at 5, two payments get 5 and 6, and next becomes 7. The id is set before the copy
    // into the book, so the returned payments carry it too.
    p.id = book.next++;
    book.owed.push_back(p);
  }
  Write(book);
  if (alsoRecord) alsoRecord();
  if (!hold.Release())
    engine::Log::Error("[RewardLedger] - the owed rewards could not be written yet; they are kept and written next time");
  return payments;
}

std::vector<RewardPayment> RewardLedger::Owed() const { return Read().owed; }

bool RewardLedger::IsOwed(int64_t id) const {
  const Book book = Read();
  return std::any_of(book.owed.begin(), book.owed.end(), [id](const RewardPayment& p) { return p.id == id; });
}

// Hands the payment over without touching the owed list; false leaves it there for a later Settle.
// An item already purchased keeps its flags, so a repeat does not mark it new again, but the
// tables are still saved and that result decides.
bool RewardLedger::Pay(const RewardPayment& p) {
  if (p.kind == RewardPayment::Kind::Currency) {
    auto* account = dynamic_cast<CurrencyAccount*>(accounts_.FindAsset(p.account));
    if (!account) {
      engine::Log::Errorf("[RewardLedger] - no account \"{}\" to pay {} into; it stays owed", p.account, p.amount);
      return false;
    }
    // Reported as a reward's payment, named by what paid it.
    CurrencyFlowReason reason("Reward", p.source.empty() ? std::string("Unspecified") : p.source);
    account->Deposit(static_cast<float>(p.amount));
    return true;
  }
  if (tables_.SchemaOf(p.item) != GDEShopItemData::kSchema) {
    engine::Log::Errorf("[RewardLedger] - no shop item \"{}\" to unlock; it stays owed", p.item);
    return false;
  }
  GDEShopItemData item(p.item, tables_);
  if (!item.IsPurchased()) {
    item.SetIsPurchased(true);
    item.SetIsNew(true);
  }
  // The unlock is on disk before it is struck from the owed list.
  return tables_.Save();
}

bool RewardLedger::Settle(int64_t id) {
  RewardPayment paid;
  {
    engine::PreferenceStore::FlushHold hold(store_);
    Book book = Read();
    auto it = std::find_if(book.owed.begin(), book.owed.end(), [id](const RewardPayment& p) { return p.id == id; });
    if (it == book.owed.end()) return false;
    paid = *it;
    if (!Pay(paid)) return false;
    book.owed.erase(it);
    Write(book);
    if (!hold.Release()) engine::Log::Error("[RewardLedger] - a payment could not be written; it is kept in memory");
  }
  // Runs after the hold has ended, on a copy taken before the erase, so a listener that asks the
  // ledger finds this payment already struck.
  for (const PaidListener& listener : listeners_) listener(paid);
  return true;
}

int RewardLedger::SettleAll() {
  int paid = 0;
  // Owed returns a copy, so Settle can strike entries during the loop. If one of three cannot be
  // paid, the other two still are, and the result is 2.
  for (const RewardPayment& p : Owed())
    if (Settle(p.id)) ++paid;
  return paid;
}

}  // namespace Orvn

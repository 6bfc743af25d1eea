/*
 * Plays the store's side of start-up, purchase and restore. Each request draws one outcome from
 * Next, wraps its reply in a closure and normally queues it with Answer; Tick counts the delays
 * down and runs the replies that are due. Ownership is held in owned_, which Grant adds to and
 * saves, and which start-up and restore reload from the ledger file. UseLedger has to come first
 * for ownership to outlast the process.
 */
#include "game/services/store/StoreKit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace Orvn {

std::optional<StoreOutcome> ParseStoreOutcome(const std::string& text) {
  if (text == "ok") return StoreOutcome::Ok;
  if (text == "fail") return StoreOutcome::Fail;
  if (text == "cancel") return StoreOutcome::Cancel;
  if (text == "late") return StoreOutcome::Late;
  if (text == "offline") return StoreOutcome::Offline;
  return std::nullopt;
}

StoreKit& StoreKit::Instance() {
  static StoreKit kit;
  return kit;
}

void StoreKit::QueueOutcomes(const std::vector<StoreOutcome>& outcomes) {
  queue_.insert(queue_.end(), outcomes.begin(), outcomes.end());
}

// Uses up one queued outcome per call, so a script's queue must match the order of requests. With
// the queue empty, the standing outcome applies, or Ok if none is set.
StoreOutcome StoreKit::Next() {
  if (!queue_.empty()) {
    StoreOutcome o = queue_.front();
    queue_.pop_front();
    return o;
  }
  return standingOutcome.value_or(StoreOutcome::Ok);
}

void StoreKit::Answer(float after, std::function<void()> answer) { pending_.push_back({after, std::move(answer)}); }

void StoreKit::Tick(float seconds) {
  // Answers may ask again (a retry); those wait for the next tick.
  std::vector<Pending> due;
  // An answer due in 0.3 s, ticked by 0.25 s, has 0.05 s left and stays; the next such tick takes
  // it to -0.2 and it runs.
  for (auto it = pending_.begin(); it != pending_.end();) {
    it->in -= seconds;
    if (it->in <= 0.0f) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Run only after the walk: an answer that makes a new request adds to pending_, which would
  // invalidate the iterator above. Replies due in the same tick run in the order they were
  // requested.
  for (Pending& p : due) p.answer();
}

void StoreKit::UseLedger(std::filesystem::path file) {
  ledger_ = std::move(file);
  LoadLedger();
}

void StoreKit::LoadLedger() {
  // Emptied first, so a ledger that does not exist, or no ledger path, means nothing is owned.
  owned_.clear();
  if (ledger_.empty()) return;
  engine::AtomicFile::ReadResult read = engine::AtomicFile::Read(ledger_);
  if (!read.exists) return;
  try {
    // A failed read becomes a null value, so it takes the same error path as a file of the wrong
    // shape.
    nlohmann::json j = read.error.empty() ? nlohmann::json::parse(read.contents) : nlohmann::json();
    if (!j.is_object() || !j.contains("owned") || !j["owned"].is_array()) throw std::runtime_error("no \"owned\" list");
    for (const auto& name : j["owned"]) owned_.insert(name.get<std::string>());
  } catch (const std::exception& e) {
    // Kept aside, never written over: a restore can still be argued from it.
    std::string error;
    const auto aside = engine::AtomicFile::MoveAside(ledger_, error);
    engine::Log::Error(fmt::format("StoreKit: the ledger {} cannot be read ({}); nothing counts as owned; {}",
                                   ledger_.string(), read.error.empty() ? e.what() : read.error,
                                   aside ? "kept as " + aside->string() : "it could not be moved aside: " + error));
  }
}

void StoreKit::SaveLedger() {
  if (ledger_.empty()) return;
  nlohmann::json j{{"owned", owned_}};
  std::string error;
  // A failed write is only logged; the product stays owned in memory until the ledger is next
  // loaded.
  if (!engine::AtomicFile::Write(ledger_, j.dump(2) + "\n", error))
    engine::Log::Error(fmt::format("StoreKit: the ledger {} could not be written: {}", ledger_.string(), error));
}

StoreProduct* StoreKit::Find(const std::string& name) const {
  for (StoreProduct* p : products_)
    if (p->productName == name) return p;
  return nullptr;
}

void StoreKit::Grant(StoreProduct& product) {
  // Consumables are never recorded, so a restore cannot bring them back.
  if (product.GetProductType() == ProductType::Consumable) return;
  owned_.insert(product.productName);
  SaveLedger();
}

void StoreKit::InitializeIAPManager(std::vector<StoreProduct*> products, InitCallback callback) {
  products_ = std::move(products);
  const StoreOutcome outcome = Next();
  if (outcome == StoreOutcome::Offline) return;  // no store connection: no answer ever comes
  const float after = outcome == StoreOutcome::Late ? lateSeconds : startSeconds;
  // The products are held as raw pointers, so they must outlive the start-up and any request still
  // waiting.
  auto answer = [this, outcome, callback] {
    if (outcome == StoreOutcome::Fail || outcome == StoreOutcome::Cancel) {
      if (callback) callback(IAPOperationStatus::Fail, "the store could not start", {});
      return;
    }
    LoadLedger();
    for (StoreProduct* p : products_) {
      p->localizedPriceString = StoreProduct::FormatPrice(p->price, p->isoCurrencyCode);
      // Active is only ever switched on here, while isSubscribed is set either way, so a
      // subscription absent from the ledger reads as not subscribed.
      if (p->GetProductType() != ProductType::Consumable && Owns(p->productName)) p->Active(true);
      if (p->GetProductType() == ProductType::Subscription) p->subscriptionInfo.isSubscribed = Owns(p->productName);
    }
    if (callback) callback(IAPOperationStatus::Success, "", products_);
  };
  // With no delay the callback runs before this method returns, so the caller must be ready for it
  // beforehand.
  if (after > 0.0f) Answer(after, std::move(answer));
  else answer();
}

void StoreKit::BuyProduct(const std::string& productName, ProductCallback callback) {
  StoreProduct* product = Find(productName);
  // Drawn even when the product is unknown, so a bad name still uses up a queued outcome.
  const StoreOutcome outcome = Next();
  if (!product || outcome == StoreOutcome::Offline) {
    Answer(answerSeconds, [callback, product] {
      if (callback) callback(IAPOperationStatus::Fail, product ? "the store is offline" : "no such product", product);
    });
    return;
  }
  // A late purchase is granted at once (the store has the payment); only its answer is slow,
  // so a game that quits meanwhile finds it at its next start-up.
  if (outcome == StoreOutcome::Late) Grant(*product);
  const float after = outcome == StoreOutcome::Late ? lateSeconds : answerSeconds;
  Answer(after, [this, outcome, callback, product] {
    switch (outcome) {
      case StoreOutcome::Ok:
        // A normal purchase is granted only when its answer runs; a Reset before that drops both
        // the grant and the callback.
        Grant(*product);
        [[fallthrough]];
      case StoreOutcome::Late:
        if (callback) callback(IAPOperationStatus::Success, "", product);
        return;
      case StoreOutcome::Cancel:
        if (callback) callback(IAPOperationStatus::Fail, kCancelled, product);
        return;
      default:
        if (callback) callback(IAPOperationStatus::Fail, "the purchase was refused", product);
    }
  });
}

void StoreKit::RestorePurchases(ProductCallback callback) {
  const StoreOutcome outcome = Next();
  const float after = outcome == StoreOutcome::Late ? lateSeconds : answerSeconds;
  Answer(after, [this, outcome, callback] {
    if (outcome != StoreOutcome::Ok && outcome != StoreOutcome::Late) {
      if (callback) callback(IAPOperationStatus::Fail, "the restore failed", nullptr);
      return;
    }
    // Read again from the file, so the restore rests on the ledger and not on what memory holds.
    LoadLedger();
    for (StoreProduct* p : products_)
      if (p->GetProductType() != ProductType::Consumable && Owns(p->productName)) {
        p->Active(true);
        if (callback) callback(IAPOperationStatus::Success, "", p);
      }
    // The null product marks the end of the restore. With two owned products the callback runs
    // three times, and with none it runs once, still as a success.
    if (callback) callback(IAPOperationStatus::Success, "restored", nullptr);
  });
}

void StoreKit::Reset() {
  // The script's queue and the standing outcome belong to the run of the program, not the boot.
  pending_.clear();
  // Waiting answers point at these products, so both lists are dropped together.
  products_.clear();
}

}  // namespace Orvn

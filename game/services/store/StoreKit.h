#pragma once
// The app store, as a local stand-in that behaves as one does: every request is
// answered after a short delay, and what the player owns is kept in the store's own
// ledger file (apart from the game's data, so a restore works after the game's data
// is wiped; written atomically).
//
// What a request does is a setting: ok, fail, cancel (the player backs out), late
// (granted, but answered long after the game stopped waiting) or offline (no answer to
// a start-up, a failure for the rest). A standing outcome (`--store`) applies to every
// request; a queue of outcomes (a script's) beats it, one per request.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/services/store/StoreProduct.h"

namespace Orvn {

enum class StoreOutcome { Ok, Fail, Cancel, Late, Offline };
// "ok", "fail", "cancel", "late", "offline"; nullopt for anything else.
std::optional<StoreOutcome> ParseStoreOutcome(const std::string& text);

class StoreKit {
 public:
  using InitCallback = std::function<void(IAPOperationStatus, const std::string&, const std::vector<StoreProduct*>&)>;
  using ProductCallback = std::function<void(IAPOperationStatus, const std::string&, StoreProduct*)>;
  static constexpr const char* kLedgerFile = "store-ledger.json";
  static constexpr const char* kCancelled = "cancelled";

  static StoreKit& Instance();

  void InitializeIAPManager(std::vector<StoreProduct*> products, InitCallback callback);
  void BuyProduct(const std::string& productName, ProductCallback callback);
  void RestorePurchases(ProductCallback callback);

  // Where the ledger lives (the data folder); read again on every start-up.
  void UseLedger(std::filesystem::path file);
  bool Owns(const std::string& productName) const { return owned_.count(productName) > 0; }

  std::optional<StoreOutcome> standingOutcome;
  void QueueOutcomes(const std::vector<StoreOutcome>& outcomes);
  size_t QueuedOutcomes() const { return queue_.size(); }
  void ClearQueue() { queue_.clear(); }
  float answerSeconds = 0.3f;
  // How long the connection takes at start-up; 0 answers at once, so the game's start is not held up.
  float startSeconds = 0.0f;
  float lateSeconds = 30.0f;

  // Advances pending answers (unscaled seconds).
  void Tick(float seconds);
  bool Busy() const { return !pending_.empty(); }
  // Forgets requests and products (a new boot); the ledger file stays.
  void Reset();

 private:
  StoreOutcome Next();
  void Answer(float after, std::function<void()> answer);
  void Grant(StoreProduct& product);
  void SaveLedger();
  void LoadLedger();
  StoreProduct* Find(const std::string& name) const;

  struct Pending {
    float in;
    std::function<void()> answer;
  };
  std::vector<Pending> pending_;
  std::deque<StoreOutcome> queue_;
  std::vector<StoreProduct*> products_;
  std::set<std::string> owned_;
  std::filesystem::path ledger_;
};

}  // namespace Orvn

#pragma once
// The one place a reward is paid. Hook payment reports here (AddPaidListener): every
// payment passes through Settle exactly once.
//
// What it guarantees, across a crash at any instant:
// - Owe() records what is owed, together with what the caller marks in the same
//   breath (the daily reward's date), in one atomic write of the preference store:
//   after a crash either the reward was claimed and is owed, or nothing happened.
// - Settling a currency payment deposits and strikes it from the owed list in one
//   atomic write (balances live in the same store), so it is paid exactly once.
// - Settling a shop item unlocks it and saves the item data tables first, and strikes
//   it afterwards; a crash in between unlocks it again, which changes nothing.
// - Whatever is still owed at start-up is paid then (SettleAll).
// The owed list is the text entry "rewards.owed" of the preference store.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/economy/rewards/RewardPayment.h"

namespace Orvn {

class RewardLedger {
 public:
  static constexpr const char* kOwedKey = "rewards.owed";
  using PaidListener = std::function<void(const RewardPayment&)>;

  // `accounts` resolves the account names payments carry.
  RewardLedger(engine::PreferenceStore& store, engine::ItemDataTables& tables, const engine::AssetLookup& accounts);
  ~RewardLedger();
  RewardLedger(const RewardLedger&) = delete;
  RewardLedger& operator=(const RewardLedger&) = delete;

  // The ledger of the running game; none outside it.
  static RewardLedger* Current();
  static void SetCurrent(RewardLedger* ledger);

  // Records `payments` as owed and runs `alsoRecord` (writes to the same store) in the
  // same atomic write. Returns the payments with their ids. A write that fails leaves
  // both pending in memory, written with the store's next flush.
  std::vector<RewardPayment> Owe(std::vector<RewardPayment> payments, const std::function<void()>& alsoRecord = {});
  // Pays one owed payment; false when it is not owed (paid already) or cannot be paid now.
  bool Settle(int64_t id);
  // Pays everything owed, oldest first; returns how many were paid.
  int SettleAll();
  std::vector<RewardPayment> Owed() const;
  bool IsOwed(int64_t id) const;

  void AddPaidListener(PaidListener listener) { listeners_.push_back(std::move(listener)); }

 private:
  struct Book {
    int64_t next = 1;
    std::vector<RewardPayment> owed;
  };
  Book Read() const;
  void Write(const Book& book);
  bool Pay(const RewardPayment& p);

  engine::PreferenceStore& store_;
  engine::ItemDataTables& tables_;
  const engine::AssetLookup& accounts_;
  std::vector<PaidListener> listeners_;
};

}  // namespace Orvn

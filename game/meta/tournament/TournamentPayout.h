#pragma once
// Pays a finished tournament once. What the player's tier owes, the note that this
// tournament is settled, and the reset of the player's best for the next tournament go
// into one atomic write of the preference store (RewardLedger::Owe), so a crash or a
// restart at any point neither loses the rewards nor pays them twice.
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/meta/tournament/Tournament.h"

namespace Orvn {

class TournamentPayout {
 public:
  // The end date (in ticks) of the last tournament settled.
  static constexpr const char* kSettledKey = "tournament.settledEnd";
  static constexpr const char* kSource = "Tournament";

  struct Result {
    bool settled = false;  // this call settled a finished tournament
    int rank = 0;
    TournamentTierData* tier = nullptr;
    int paid = 0;  // payments handed over
  };

  // Nothing while the tournament runs or once it is settled. `local` is the player's entrant
  // whose high score is the finished tournament's best; the standings are rebuilt for the
  // finished tournament before its rank is read.
  static Result SettleFinished(Tournament& tournament, const PlayerPtr& local, const engine::ItemDataTables& tables,
                               int maxPlayers, const CurrencyAccountCollection* accounts, RewardLedger& ledger,
                               engine::PreferenceStore& store);
  static bool IsSettled(const Tournament& tournament, const engine::PreferenceStore& store);
};

}  // namespace Orvn

#pragma once
// The tournament's flow-graph tasks. Each is a few lines over Tournament, the field
// builder and the payout, so they share one file.
#include "engine/flow/ActionTask.h"
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/flow/TaskRegistry.h"
#include "game/core/SharedVariables.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/meta/tournament/PlayerVariable.h"
#include "game/meta/tournament/Tournament.h"

namespace Orvn {

class InitializeTournament final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<::Orvn::Tournament*> Tournament;
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

class TournamentFinished final : public engine::flow::ConditionTask {
 public:
  engine::flow::GraphParameter<::Orvn::Tournament*> Tournament;
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  bool OnCheck() override;
};

// Fills the entrants from the "TMPlayer" records; with a tournament bound, its draws
// follow that tournament's seed.
class InitializeFakePlayers final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<TournamentPlayerDataCollection*> PlayerCollection;
  engine::flow::GraphParameter<::Orvn::Tournament*> Tournament;
  engine::flow::GraphParameter<int> MaxPlayers{300};
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

class InsertTournamentPlayer final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<PlayerVariable*> player;
  engine::flow::GraphParameter<TournamentPlayerDataCollection*> PlayerCollection;
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

class RandomizePlayerScores final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<TournamentPlayerDataCollection*> PlayerCollection;
  engine::flow::GraphParameter<::Orvn::Tournament*> Tournament;
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

class RankPlayers final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<::Orvn::Tournament*> tournament;
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

class GetRankTier final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<IntVariable*> Rank;
  engine::flow::GraphParameter<::Orvn::Tournament*> Tournament;
  engine::flow::GraphParameter<TournamentTierDataVariable*> OutTier;
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

class UpdatePlayerRankTier final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<PlayerVariable*> currentPlayer;
  engine::flow::GraphParameter<TournamentTierDataVariable*> currentTier;
  engine::flow::GraphParameter<TournamentTierDataCollection*> availableTiers;
  void Bind(engine::flow::ParameterBinder& b) override;
  // The last tier whose highestRank <= rank; none for rank 0 or a rank above every tier.
  static TournamentTierData* TierFor(const TournamentTierDataCollection& tiers, int rank);

 protected:
  void OnExecute() override;
};

// Pays every reward of the tier (currencies and shop items) through the reward ledger. It
// keeps no note of what it paid: the game settles a finished tournament with
// CheckForPendingRewards, which pays once.
class GrantTierRewards final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<TournamentTierDataVariable*> Tier;
  engine::flow::GraphParameter<CurrencyAccountCollection*> CurrencyAccounts;
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

class CalculateTimeUntilTargetDate final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<UDateTimeVariable*> TargetDateTime;
  engine::flow::GraphParameter<UTimeSpanVariable*> TimeUntilTargetDate;
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

// Pays the finished tournament's tier rewards, once (TournamentPayout), and writes the tier
// paid into OutPendingRewardsTier (unchanged when nothing was settled or the player was unranked).
class CheckForPendingRewards final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<::Orvn::Tournament*> Tournament;
  engine::flow::GraphParameter<TournamentTierDataVariable*> OutPendingRewardsTier;
  engine::flow::GraphParameter<PlayerVariable*> player;
  engine::flow::GraphParameter<CurrencyAccountCollection*> CurrencyAccounts;
  engine::flow::GraphParameter<int> MaxPlayers{300};
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
};

void RegisterTournamentTasks(engine::flow::TaskRegistry& tasks);

}  // namespace Orvn

/*
 * Adapts the tournament code to flow-graph tasks. Bind ties each parameter to a name, and
 * OnExecute resolves the parameters, skips its work when a needed one is null and still ends with
 * EndAction(true), so missing input does not fail the action. The standings can be made step by
 * step over a shared collection (fill, score, insert the player, rank), or in one go when
 * CheckForPendingRewards settles through TournamentPayout.
 */
#include "game/meta/tournament/TournamentTasks.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/flow/FlowAssetBridge.h"
#include "game/meta/tournament/TournamentField.h"
#include "game/meta/tournament/TournamentPayout.h"
#include "game/meta/tournament/PayRunGems.h"

namespace Orvn {

void InitializeTournament::Bind(engine::flow::ParameterBinder& b) { b("Tournament", Tournament); }
void InitializeTournament::OnExecute() {
  // The member named Tournament hides the class of the same name here, so the type has to be
  // written with its full namespace.
  if (::Orvn::Tournament* t = Tournament.Get()) t->Initialize();
  EndAction(true);
}

void TournamentFinished::Bind(engine::flow::ParameterBinder& b) { b("Tournament", Tournament); }
bool TournamentFinished::OnCheck() {
  ::Orvn::Tournament* t = Tournament.Get();
  // A missing tournament counts as not finished, so the check is false both then and while one is
  // running.
  return t && !t->TournamentRunningNow();
}

void InitializeFakePlayers::Bind(engine::flow::ParameterBinder& b) {
  b("PlayerCollection", PlayerCollection);
  b("Tournament", Tournament);
  b("MaxPlayers", MaxPlayers);
}
void InitializeFakePlayers::OnExecute() {
  if (TournamentPlayerDataCollection* players = PlayerCollection.Get()) {
    ::Orvn::Tournament* t = Tournament.Get();
    // Without a tournament the seed falls back to the fixed value 0. MaxPlayers matters to the
    // draws as well as to the size: FillOpponents uses the randomizer only when there are more
    // records than that.
    SeedBasedRandomizer randomizer(t ? t->ScoreSeed() : 0);
    TournamentField::FillOpponents(*players, engine::ItemDataTables::Current(), MaxPlayers.Get(), randomizer);
  }
  EndAction(true);
}

void InsertTournamentPlayer::Bind(engine::flow::ParameterBinder& b) {
  b("player", player);
  b("PlayerCollection", PlayerCollection);
}
void InsertTournamentPlayer::OnExecute() {
  PlayerVariable* p = player.Get();
  // Belongs after RandomizePlayerScores when the player's own score must survive, since DrawScores
  // writes to every entrant whose position has a tier.
  if (TournamentPlayerDataCollection* players = PlayerCollection.Get(); p && players) players->Add(p->Value());
  EndAction(true);
}

void RandomizePlayerScores::Bind(engine::flow::ParameterBinder& b) {
  b("PlayerCollection", PlayerCollection);
  b("Tournament", Tournament);
}
void RandomizePlayerScores::OnExecute() {
  TournamentPlayerDataCollection* players = PlayerCollection.Get();
  if (::Orvn::Tournament* t = Tournament.Get(); players && t) {
    // Drawn from the tournament's own seed, so the same at every launch of one tournament.
    SeedBasedRandomizer randomizer(t->ScoreSeed());
    // An entrant's index picks its tier, not its old score or rank, so the collection must be
    // filled before this runs, and reordering it beforehand gives the entrants different scores.
    // The new randomizer starts the sequence from its beginning, whatever was drawn while picking
    // opponents.
    TournamentField::DrawScores(*players, *t, randomizer);
  }
  EndAction(true);
}

void RankPlayers::Bind(engine::flow::ParameterBinder& b) { b("tournament", tournament); }
void RankPlayers::OnExecute() {
  if (::Orvn::Tournament* t = tournament.Get()) t->RankPlayers();
  EndAction(true);
}

void GetRankTier::Bind(engine::flow::ParameterBinder& b) {
  b("Rank", Rank);
  b("Tournament", Tournament);
  b("OutTier", OutTier);
}
void GetRankTier::OnExecute() {
  ::Orvn::Tournament* t = Tournament.Get();
  IntVariable* rank = Rank.Get();
  // Writes whatever GetTierForRank returns, null included, so a rank without a tier clears
  // OutTier. UpdatePlayerRankTier differs: it keeps the old tier when it finds none.
  if (TournamentTierDataVariable* out = OutTier.Get(); t && rank && out) out->Value(t->GetTierForRank(rank->Value()));
  EndAction(true);
}

void UpdatePlayerRankTier::Bind(engine::flow::ParameterBinder& b) {
  b("currentPlayer", currentPlayer);
  b("currentTier", currentTier);
  b("availableTiers", availableTiers);
}
TournamentTierData* UpdatePlayerRankTier::TierFor(const TournamentTierDataCollection& tiers, int rank) {
  // Walks from the end, so the tiers must be listed by rising highestRank for the first match to
  // be the right one. With tiers from 1, 4 and 11, rank 7 skips 11 and returns the tier from 4.
  // The test comes before the decrement, so the unsigned index ends cleanly at 0 and an empty
  // collection never enters the loop.
  for (size_t i = tiers.Count(); i-- > 0;) {
    TournamentTierData* tier = tiers[i].Get();
    if (tier && tier->highestRank <= rank) return tier;
  }
  return nullptr;
}
void UpdatePlayerRankTier::OnExecute() {
  PlayerVariable* p = currentPlayer.Get();
  TournamentTierDataVariable* out = currentTier.Get();
  const TournamentTierDataCollection* tiers = availableTiers.Get();
  if (p && out && tiers) {
    // Rank 0 matches no tier, because Read refuses a highestRank below 1, so an unranked player
    // leaves currentTier as it was.
    if (TournamentTierData* tier = TierFor(*tiers, p->Value()->Rank())) out->Value(tier);
  }
  EndAction(true);
}

void GrantTierRewards::Bind(engine::flow::ParameterBinder& b) {
  b("Tier", Tier);
  b("CurrencyAccounts", CurrencyAccounts);
}
void GrantTierRewards::OnExecute() {
  TournamentTierDataVariable* tier = Tier.Get();
  RewardLedger* ledger = RewardLedger::Current();
  // No tier is a normal case, as the variable stays empty until a ranked player is placed; the
  // action then ends without paying.
  if (!tier || !tier->Value() || !ledger) {
    EndAction(true);
    return;
  }
  std::vector<RewardPayment> payments;
  for (const RewardData& reward : tier->Value()->rewards) {
    std::optional<RewardData> prize = ResolveReward(reward);
    // A reward that resolves to nothing is dropped alone, and the rest of the tier is still paid.
    if (!prize) continue;
    if (auto p = RewardPayment::For(*prize, CurrencyAccounts.Get(), TournamentPayout::kSource)) payments.push_back(*p);
  }
  // Owe takes the whole list first and returns the payments to settle; Settle then works on each
  // by its id.
  for (const RewardPayment& p : ledger->Owe(payments)) ledger->Settle(p.id);
  EndAction(true);
}

void CalculateTimeUntilTargetDate::Bind(engine::flow::ParameterBinder& b) {
  b("TargetDateTime", TargetDateTime);
  b("TimeUntilTargetDate", TimeUntilTargetDate);
}
void CalculateTimeUntilTargetDate::OnExecute() {
  UDateTimeVariable* target = TargetDateTime.Get();
  if (UTimeSpanVariable* left = TimeUntilTargetDate.Get(); target && left) {
    // Measures the time left at the moment the task runs, so a countdown has to run it again. A
    // target already past gives a negative difference.
    left->Value(UTimeSpan(target->Value().dateTime - DateTime::Now()));
  }
  EndAction(true);
}

void CheckForPendingRewards::Bind(engine::flow::ParameterBinder& b) {
  b("Tournament", Tournament);
  b("player", player);
  b("CurrencyAccounts", CurrencyAccounts);
  b("MaxPlayers", MaxPlayers);
  b("OutPendingRewardsTier", OutPendingRewardsTier);
}
void CheckForPendingRewards::OnExecute() {
  ::Orvn::Tournament* t = Tournament.Get();
  RewardLedger* ledger = RewardLedger::Current();
  // Stops before SettleFinished, so nothing is marked as settled and a later run can still pay.
  // Unlike the other tasks here, this one logs which of the two is absent.
  if (!t || !ledger) {
    LogWarning(!t ? "has no tournament to settle" : "has no reward ledger to pay through");
    EndAction(true);
    return;
  }
  PlayerVariable* p = player.Get();
  // This call changes more than the ledger: it can rebuild the tournament's player collection, and
  // it resets the player's high score. Whatever needs the finished tournament's best must read it
  // earlier. With no player variable the tournament is settled without a rank or rewards.
  const TournamentPayout::Result settled = TournamentPayout::SettleFinished(*t, p ? p->Value() : nullptr, engine::ItemDataTables::Current(), MaxPlayers.Get(),
                                   CurrencyAccounts.Get(), *ledger, engine::PreferenceStore::Current());
  // The tier is written even when settled.paid is 0, so a tier in this variable does not prove
  // that a payment was handed over.
  if (TournamentTierDataVariable* out = OutPendingRewardsTier.Get(); out && settled.tier) {
    out->Value(settled.tier);
  }
  EndAction(true);
}

// A new task class needs its own line here to be registered under a name. The asset types that
// task parameters point to, such as IntVariable and PlayerVariable, are registered beside the
// tasks.
void RegisterTournamentTasks(engine::flow::TaskRegistry& tasks) {
  tasks.Register<InitializeTournament>("Orvn.InitializeTournament");
  tasks.Register<TournamentFinished>("Orvn.TournamentFinished");
  tasks.Register<InitializeFakePlayers>("Orvn.InitializeFakePlayers");
  tasks.Register<InsertTournamentPlayer>("Orvn.InsertTournamentPlayer");
  tasks.Register<RandomizePlayerScores>("Orvn.RandomizePlayerScores");
  tasks.Register<RankPlayers>("Orvn.RankPlayers");
  tasks.Register<GetRankTier>("Orvn.GetRankTier");
  tasks.Register<UpdatePlayerRankTier>("Orvn.UpdatePlayerRankTier");
  tasks.Register<GrantTierRewards>("Orvn.GrantTierRewards");
  tasks.Register<CalculateTimeUntilTargetDate>("Orvn.CalculateTimeUntilTargetDate");
  tasks.Register<CheckForPendingRewards>("Orvn.CheckForPendingRewards");
  tasks.Register<PayRunGems>("Orvn.PayRunGems");
  FlowAssetBridge::RegisterAssetClass<Tournament>("Tournament");
  FlowAssetBridge::RegisterAssetClass<PlayerVariable>("PlayerVariable");
  FlowAssetBridge::RegisterAssetClass<TournamentPlayerDataCollection>("TournamentPlayerDataCollection");
  FlowAssetBridge::RegisterAssetClass<TournamentTierDataVariable>("TournamentTierDataVariable");
  FlowAssetBridge::RegisterAssetClass<TournamentTierDataCollection>("TournamentTierDataCollection");
  FlowAssetBridge::RegisterAssetClass<IntVariable>("IntVariable");
  FlowAssetBridge::RegisterAssetClass<UDateTimeVariable>("UDateTimeVariable");
  FlowAssetBridge::RegisterAssetClass<UTimeSpanVariable>("UTimeSpanVariable");
  FlowAssetBridge::RegisterAssetClass<CurrencyAccountCollection>("CurrencyAccountCollection");
  FlowAssetBridge::RegisterAssetClass<CurrencyAccount>("CurrencyAccount");
}

}  // namespace Orvn

/*
 * Exercises a tournament's end date, ranking, tier lookup, opponent choice and score drawing
 * directly, without starting a game. The fixture owns the tiers, players and end date that the
 * tournament refers to, so a change made on either side is seen by the other. Tests that depend on
 * the time set the process-wide clock before calling in. Random choices come from a fixed seed or
 * from the end date, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/time/WallClock.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/core/SharedVariables.h"
#include "game/meta/tournament/Tournament.h"
#include "game/meta/tournament/TournamentField.h"
#include "game/meta/tournament/TournamentTasks.h"
#include "tests/game/meta/tournament/TournamentWorld.h"

using namespace Orvn;
using tournamentworld::LocalMicros;

namespace {

// The clock is restored in the destructor, so a time set by one test does not reach the next, even
// when an assertion ends the test early.
struct TournamentTest : testing::Test, tournamentworld::Field {
  ~TournamentTest() override { engine::WallClock::UseSystem(); }
};

TEST_F(TournamentTest, EndsAtTheNextOccurrenceOfTheEndHour) {
  struct Case {
    int hour, minute;
    // Day of March 2026. At 19:59 the end is still the same day's 20:00; at 20:00 sharp it is
    // already the next day's, so a new tournament never starts with no time left.
    int endDay;
  } cases[] = {{19, 59, 10}, {20, 0, 11}, {0, 0, 10}, {23, 59, 11}};
  for (const Case& c : cases) {
    engine::WallClock::StartAt(LocalMicros(2026, 3, 10, c.hour, c.minute));
    tournament.SetNewEndDate();
    EXPECT_EQ(tournament.EndDate(), DateTime(2026, 3, c.endDay, 20, 0)) << c.hour << ":" << c.minute;
  }
}

TEST_F(TournamentTest, InitializeKeepsARunningTournamentAndStartsTheNextOnceOver) {
  engine::WallClock::StartAt(LocalMicros(2026, 3, 10, 9, 0));
  tournament.Initialize();
  const DateTime first = tournament.EndDate();
  engine::WallClock::Set(LocalMicros(2026, 3, 10, 19, 59));
  tournament.Initialize();
  EXPECT_EQ(tournament.EndDate(), first);
  EXPECT_TRUE(tournament.TournamentRunningNow());
  // Both boundaries have to agree here: at 20:00 the tournament counts as over, and the end date
  // chosen at that same instant is the 11th, not the 20:00 just reached.
  engine::WallClock::Set(LocalMicros(2026, 3, 10, 20, 0));
  EXPECT_FALSE(tournament.TournamentRunningNow()) << "the end instant is no longer running";
  tournament.Initialize();
  EXPECT_EQ(tournament.EndDate(), DateTime(2026, 3, 11, 20, 0));
}

// A and C tie at 50. A was added first and takes rank 2, so C gets 3 instead of sharing the place.
TEST_F(TournamentTest, RanksAreUniqueFromOneWithTiesKeepingCollectionOrder) {
  auto a = Entrant("A", 50), b = Entrant("B", 80), c = Entrant("C", 50);
  tournament.RankPlayers();
  EXPECT_EQ(b->Rank(), 1);
  EXPECT_EQ(a->Rank(), 2);
  EXPECT_EQ(c->Rank(), 3);
}

TEST_F(TournamentTest, TierForRankAndTheTierTaskDisagreeOnlyOnUnranked) {
  // Tiers: Gold from 1, Silver from 3, Bronze from 6.
  struct Case {
    int rank;
    const TournamentTierData* forRank;
    // For ranks 0 and -4 the tournament falls back to the last tier, while the task gives null.
    const TournamentTierData* forTask;
  } cases[] = {{1, &gold, &gold}, {2, &gold, &gold}, {3, &silver, &silver},
               {99, &bronze, &bronze}, {0, &bronze, nullptr}, {-4, &bronze, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(tournament.GetTierForRank(c.rank), c.forRank) << c.rank;
    EXPECT_EQ(UpdatePlayerRankTier::TierFor(tiers, c.rank), c.forTask) << c.rank;
  }
  // Gold now starts at 2, so rank 1 fits no tier. The lookup gives null and the rewards come back
  // empty.
  gold.highestRank = 2;  // a rank above every tier's band
  EXPECT_EQ(tournament.GetTierForRank(1), nullptr);
  EXPECT_TRUE(tournament.GetRewardsForRank(1).empty());
}

// The first entrant keeps rank 0 and still counts as Bronze, next to rank 7, which lies past
// Bronze's start at 6. The result follows collection order.
TEST_F(TournamentTest, PlayersWithTheLastTierIncludeTheUnranked) {
  auto unranked = Entrant("U", 1);
  auto ranked = Entrant("R", 1);
  ranked->Rank(7);
  auto top = Entrant("T", 1);
  top->Rank(1);
  const std::vector<PlayerPtr> last = tournament.GetPlayersWithTier(&bronze);
  EXPECT_EQ(last, (std::vector<PlayerPtr>{unranked, ranked}));
}

TEST_F(TournamentTest, OpponentsAreAllRecordsInTableOrderUnlessTooMany) {
  tournamentworld::Opponents few(250);
  SeedBasedRandomizer r(1);
  TournamentField::FillOpponents(players, few.tables, 300, r);
  ASSERT_EQ(players.Count(), 250u);
  EXPECT_EQ(players[0]->PlayerName(), "Opponent 0");
  EXPECT_EQ(players[249]->PlayerName(), "Opponent 249");
  // Base scores are i + 2.5. Rounding halves up would give 3 here, so this value tells the two
  // rules apart.
  EXPECT_EQ(players[0]->HighScore(), 2) << "2.5 rounds to even";
  EXPECT_EQ(players[1]->HighScore(), 4) << "3.5 rounds to even";
  EXPECT_EQ(players[0]->Rank(), 0);

  // The same collection is filled again. A count of 300 and not 550 shows that filling replaces
  // the earlier opponents.
  tournamentworld::Opponents many(350);
  TournamentField::FillOpponents(players, many.tables, 300, r);
  ASSERT_EQ(players.Count(), 300u);
  std::set<std::string> names;
  bool tableOrder = true;
  for (size_t i = 0; i < players.Count(); ++i) {
    names.insert(players[i]->PlayerName());
    tableOrder = tableOrder && players[i]->PlayerName() == "Opponent " + std::to_string(i);
  }
  EXPECT_EQ(names.size(), 300u) << "no record twice";
  EXPECT_FALSE(tableOrder) << "a random choice, not the first 300";
}

TEST_F(TournamentTest, ScoresFollowThePositionsTierRangeWithTheUpperBoundExcluded) {
  // With the upper bound excluded, 100 to 101 can only give 100.
  gold.randomScoreMin = 100, gold.randomScoreMax = 101;
  silver.randomScoreMin = 70, silver.randomScoreMax = 70;
  bronze.randomScoreMin = 10, bronze.randomScoreMax = 20;
  for (int i = 0; i < 40; ++i) Entrant("P" + std::to_string(i), 0);
  SeedBasedRandomizer r(5);
  TournamentField::DrawScores(players, tournament, r);
  EXPECT_EQ(players[0]->HighScore(), 100);
  EXPECT_EQ(players[1]->HighScore(), 100);
  EXPECT_EQ(players[2]->HighScore(), 70) << "equal bounds give that value";
  // The tier comes from the position, as no entrant is ranked yet: index 0 and 1 are Gold, 2 to 4
  // Silver, and index 5 is place 6, where Bronze begins.
  for (size_t i = 5; i < players.Count(); ++i) {
    EXPECT_GE(players[i]->HighScore(), 10);
    EXPECT_LT(players[i]->HighScore(), 20);
  }
}

// The standings are rebuilt from the end date: the same tournament gives the same
// opponents and order at every launch, the next tournament another field.
TEST_F(TournamentTest, StandingsAreTheSameForOneEndDateAndNewForTheNext) {
  tournamentworld::Opponents many(350);
  // Each build refills the shared players, so names and scores are copied out before the next
  // build replaces them.
  auto standings = [&] {
    TournamentField::Build(tournament, nullptr, many.tables, 300);
    std::vector<std::pair<std::string, int>> out;
    for (const PlayerPtr& p : players) out.emplace_back(p->PlayerName(), p->HighScore());
    return out;
  };
  endDate.Value(UDateTime(DateTime(2026, 3, 10, 20, 0)));
  const auto first = standings();
  EXPECT_EQ(standings(), first);
  endDate.Value(UDateTime(DateTime(2026, 3, 11, 20, 0)));
  EXPECT_NE(standings(), first);
}

TEST_F(TournamentTest, TimeUntilTargetDateIsNegativeOncePassed) {
  UDateTimeVariable target;
  target.Value(UDateTime(DateTime(2026, 3, 10, 20, 0)));
  UTimeSpanVariable left;
  CalculateTimeUntilTargetDate task;
  task.TargetDateTime.BindConstant(&target);
  task.TimeUntilTargetDate.BindConstant(&left);
  engine::WallClock::StartAt(LocalMicros(2026, 3, 10, 18, 30));
  task.Execute();
  EXPECT_EQ(left.Value().timeSpan, TimeSpan(90 * TimeSpan::TicksPerMinute));
  engine::WallClock::Set(LocalMicros(2026, 3, 10, 20, 1));
  // The same task runs again with its variables still bound. One minute past the target it gives
  // minus one minute, not zero.
  task.Reset();
  task.Execute();
  EXPECT_EQ(left.Value().timeSpan, TimeSpan(-TimeSpan::TicksPerMinute));
}

}  // namespace

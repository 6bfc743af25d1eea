#include <gtest/gtest.h>

#include "tests/support/ShippedTerms.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/flow/screens/TournamentBoard.h"
#include "game/meta/tournament/TournamentPlayersView.h"
#include "tests/game/meta/tournament/TournamentWorld.h"

using namespace Orvn;

namespace {

// Rows as text: a header is "[Title]", an entrant its rank.
std::vector<std::string> Rows(const TournamentPlayersView& view) {
  std::vector<std::string> out;
  for (const TournamentRow& r : view.Result())
    out.push_back(r.IsHeader() ? "[" + r.tier->Title() + "]" : std::to_string(r.player->Rank()));
  return out;
}

// Tiers from 1, 3 and 6. With nobody ranked 3 to 5, the silver header stands before the
// first later entrant and bronze's before the next: two headers never stand together.
// Unranked entrants are not listed.
TEST(TournamentPlayersView, HeadersStandBeforeTheFirstEntrantOfTheirTierOneAtATime) {
  engine::Runtime runtime;
  tournamentworld::Field field;
  auto& view = runtime.CreateScene("Main").CreateObject("Board").AddComponent<TournamentPlayersView>();
  view.players = &field.players;
  view.tiers = &field.tiers;
  for (int rank : {7, 1, 0, 2, 6, 8}) field.Entrant("P", 0)->Rank(rank);
  view.LoadData();
  EXPECT_EQ(Rows(view), (std::vector<std::string>{"[Gold]", "1", "2", "[Silver]", "6", "[Bronze]", "7", "8"}));

  view.currentPlayer = field.players[0];  // rank 7, row 6
  EXPECT_EQ(view.CurrentPlayerRow(), 6);
  EXPECT_EQ(view.FocusOnCurrentPlayer(4), 4) << "the window ends with the list";
  EXPECT_EQ(view.FocusOnCurrentPlayer(3), 5);
}

TEST(TournamentBoard, TimeLeftReadsHoursMinutesSecondsUntilTheEnd) {
  ShippedTerms english;
  EXPECT_EQ(TournamentBoard::TimeLeftText(TimeSpan(7 * TimeSpan::TicksPerHour + 5 * TimeSpan::TicksPerMinute + 9 * TimeSpan::TicksPerSecond)),
            "ENDS IN 7:05:09");
  EXPECT_EQ(TournamentBoard::TimeLeftText(TimeSpan()), "ENDED");
}

}  // namespace

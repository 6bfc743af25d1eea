/*
 * Pays out a finished tournament, moves on to the next and writes the standings into a fixed set
 * of row objects. Refresh works in one order: settle, initialize, build the field, then Fill. Fill
 * takes the view's results and copies a window of them into the rows, then names the player's
 * tier. Update rewrites the time label only when the whole second changes; shownSecond_ remembers
 * the last one written, and Refresh resets it.
 */
#include "game/flow/screens/TournamentBoard.h"

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/core/LargeNumberFormatter.h"
#include "game/core/LocalizedText.h"
#include "game/meta/tournament/TournamentField.h"
#include "game/meta/tournament/TournamentPayout.h"

namespace Orvn {

namespace {

// A tier's title in the player's language: the term "Tier/<title>" when the table has it.
std::string TierTitle(const TournamentTierData& tier) {
  const std::string term = "Tier/" + tier.Title();
  return engine::Localization::Table().HasTerm(term) ? Translated(term) : tier.Title();
}
const engine::Color kRow{1, 1, 1, 0.10f};
const engine::Color kYou{0.27f, 0.80f, 0.45f, 0.85f};
}  // namespace

std::string TournamentBoard::TimeLeftText(const TimeSpan& left) {
  if (left <= TimeSpan()) return Translated("ENDED");
  // Fractions of a second are cut off and hours do not wrap into days: 90309 seconds reads
  // 25:05:09.
  const int64_t s = left.Ticks() / TimeSpan::TicksPerSecond;
  return Translated("ENDS_IN", fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60));
}

void TournamentBoard::Refresh() {
  Tournament* t = tournament.Get();
  PlayerVariable* p = player.Get();
  // Both references are needed: until they are set, nothing is settled, built or drawn.
  if (!t || !p) return;
  engine::ItemDataTables& tables = engine::ItemDataTables::Current();
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  if (RewardLedger* ledger = RewardLedger::Current()) {
    TournamentPayout::SettleFinished(*t, p->Value(), tables, kMaxPlayers, accounts.Get(), *ledger, store);
  }
  // A finished tournament nobody could pay stays the current one, rather than its rewards
  // being dropped by starting the next.
  if (!t->TournamentRunningNow() && !TournamentPayout::IsSettled(*t, store)) {
    // Build and Fill still run after this, so the board goes on showing the waiting tournament.
    LogWarning("has no reward ledger to settle the finished tournament; the next one waits");
  } else {
    t->Initialize();
  }
  TournamentField::Build(*t, p->Value(), tables, kMaxPlayers);
  // No real countdown has this value, so the next Update writes the label even if the second is
  // the same as before.
  shownSecond_ = INT64_MIN;
  Fill();
}

void TournamentBoard::Fill() {
  TournamentPlayersView* v = view.Get();
  if (!v) return;
  v->currentPlayer = player.Get() ? player->Value() : nullptr;
  v->LoadData();
  const std::vector<TournamentRow>& result = v->Result();
  // The index in result of the top row's entry; row i shows entry first + i. With first 0, 5
  // results and 12 rows, rows 5 to 11 are hidden.
  const int first = v->FocusOnCurrentPlayer(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    const size_t at = static_cast<size_t>(first) + i;
    row.object->SetActive(at < result.size());
    if (at >= result.size()) continue;
    const TournamentRow& r = result[at];
    // Rows are reused from one fill to the next, so both branches set the icon's visibility, the
    // colour and all three texts; a player row would otherwise keep a header's icon.
    if (r.IsHeader()) {
      row.background->color = r.tier->BackgroundColor();
      row.icon->gameObject().SetActive(true);
      row.icon->sprite = r.tier->Icon();
      row.rank->text.clear();
      row.name->text = TierTitle(*r.tier);
      row.score->text = Translated("FROM_RANK", std::to_string(r.tier->HighestRank()));
    } else {
      // Compared by pointer: the row is the player's own only if the results hold the very object
      // set as currentPlayer.
      const bool you = r.player == v->currentPlayer;
      row.background->color = you ? kYou : kRow;
      row.icon->gameObject().SetActive(false);
      row.rank->text = fmt::format("#{}", r.player->Rank());
      // The player's own row reads "You" in the player's language; opponents keep their names.
      row.name->text = you ? Translated("YOU") : r.player->PlayerName();
      row.score->text = LargeNumberFormatter().Format(r.player->HighScore());
    }
  }
  if (engine::Label* tier = tierLabel.Get()) {
    // Null without a player, a tournament or a tier for the rank; the label is then emptied.
    const TournamentTierData* mine =
        v->currentPlayer && tournament.Get() ? tournament->GetTierForRank(v->currentPlayer->Rank()) : nullptr;
    tier->text = mine ? Translated("YOUR_TIER", TierTitle(*mine)) : "";
  }
}

void TournamentBoard::Update() {
  Tournament* t = tournament.Get();
  engine::Label* label = timeLeft.Get();
  if (!t || !label) return;
  const TimeSpan left = t->EndDate() - DateTime::Now();
  const int64_t second = left.Ticks() / TimeSpan::TicksPerSecond;
  if (second == shownSecond_) return;
  if (left <= TimeSpan() && shownSecond_ > 0) {
    Refresh();  // the tournament ended while the panel was open
    return;
  }
  shownSecond_ = second;
  label->text = TimeLeftText(left);
}

}  // namespace Orvn

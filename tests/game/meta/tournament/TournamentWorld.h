#pragma once
// A small tournament for the tests: three tiers (Gold from rank 1, Silver from 3, Bronze
// from 6), an end hour of 20:00, an in-memory end date, and opponent tables of any size.
#include <string>

#include "engine/itemdata/ItemDataTables.h"
#include "game/core/DateTime.h"
#include "game/core/SharedVariables.h"
#include "game/meta/tournament/Tournament.h"

namespace tournamentworld {

// The game clock's reading (unix microseconds) at a local date and time.
inline int64_t LocalMicros(int year, int month, int day, int hour, int minute) {
  const Orvn::DateTime local(year, month, day, hour, minute, 0, Orvn::DateTimeKind::Local);
  return (local.ToUniversalTime().Ticks() - Orvn::DateTime::UnixEpochTicks) / 10;
}

struct Field {
  Orvn::TournamentTierData gold, silver, bronze;
  Orvn::TournamentTierDataCollection tiers;
  Orvn::TournamentPlayerDataCollection players;
  Orvn::UDateTimeVariable endDate;
  Orvn::Tournament tournament;

  Field() {
    Tier(gold, "Gold", 1, 900, 1000);
    Tier(silver, "Silver", 3, 500, 900);
    Tier(bronze, "Bronze", 6, 10, 500);
    tournament.TournamentEndHour = Orvn::UTimeSpan(Orvn::TimeSpan(20 * Orvn::TimeSpan::TicksPerHour));
    tournament.TournamentEndDate = Orvn::BaseReference<Orvn::UDateTime>(endDate);
    tournament.PlayerCollection = engine::Ref<Orvn::TournamentPlayerDataCollection>(&players);
    tournament.AvailableTiers = engine::Ref<Orvn::TournamentTierDataCollection>(&tiers);
  }
  void Tier(Orvn::TournamentTierData& t, const char* title, int rank, int min, int max) {
    t.SetName(title);
    t.title = title;
    t.highestRank = rank;
    t.randomScoreMin = min;
    t.randomScoreMax = max;
    tiers.Add(engine::Ref<Orvn::TournamentTierData>(&t));
  }
  Orvn::PlayerPtr Entrant(std::string name, int score) {
    auto p = std::make_shared<Orvn::Player>(std::move(name), score, 0);
    players.Add(p);
    return p;
  }
};

// `count` "TMPlayer" records, "Opponent i" with base score i + 2.5.
struct Opponents {
  engine::ItemDataTables tables;
  explicit Opponents(int count) {
    std::string text = R"({"version": 1, "schemas": {"TMPlayer": {"Name": "text", "HighScore": "float"}}, "records": [)";
    for (int i = 0; i < count; ++i) {
      if (i) text += ",";
      text += R"({"key": "TM)" + std::to_string(i) + R"(", "schema": "TMPlayer", "fields": {"Name": "Opponent )" +
              std::to_string(i) + R"(", "HighScore": )" + std::to_string(i + 2.5) + "}}";
    }
    text += "]}";
    tables.InitFromText(text, "gde_data.json", {});
  }
};

}  // namespace tournamentworld

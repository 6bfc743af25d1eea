#pragma once
// The tournament panel's live part. Whenever the panel shows it settles a finished
// tournament (its tier paid once), starts the next, rebuilds the standings from the end
// date and fills the rows around the player; every second it updates the time left.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/meta/tournament/PlayerVariable.h"
#include "game/meta/tournament/Tournament.h"
#include "game/meta/tournament/TournamentPlayersView.h"

namespace Orvn {

class TournamentBoard final : public engine::Component {
 public:
  struct Row {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> rank, name, score;
  };
  static constexpr int kMaxPlayers = 300;

  engine::Ref<Tournament> tournament;
  engine::Ref<PlayerVariable> player;
  engine::Ref<CurrencyAccountCollection> accounts;
  engine::Ref<TournamentPlayersView> view;
  engine::Ref<engine::Label> timeLeft;
  engine::Ref<engine::Label> tierLabel;
  std::vector<Row> rows;

  // Settles, starts the next tournament and rebuilds the standings (the panel and boot).
  void Refresh();
  void OnEnable() override { Refresh(); }
  void Update() override;
  // "ENDS IN 7:05:09"; "ENDED" once over.
  static std::string TimeLeftText(const TimeSpan& left);
  std::string TypeName() const override { return "TournamentBoard"; }

 private:
  void Fill();
  int64_t shownSecond_ = INT64_MIN;
};

}  // namespace Orvn

#pragma once
// The tournament panel: the time left, the player's tier, and the leaderboard rows around
// the player with each tier's header (icon and colour). Panel "Tournament" of category
// "Screens"; opened by the menu's "TournamentButton", closed by "CloseTournamentButton";
// "TournamentPlayButton" starts an endless run (the main flow hears it as "Tournament.Play",
// the close button as "Tournament.Closed").
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/screens/TournamentBoard.h"
#include "game/core/CheckInt.h"

namespace Orvn {

struct TournamentScreen {
  static constexpr const char* kPanel = "Tournament";
  static constexpr const char* kMenuButton = "TournamentButton";
  static constexpr const char* kCloseButton = "CloseTournamentButton";
  static constexpr const char* kPlayButton = "TournamentPlayButton";
  static constexpr const char* kPlayTerm = "PLAY";
  static constexpr int kRows = 12;

  engine::UIElement* panel = nullptr;
  TournamentBoard* board = nullptr;
  TournamentPlayersView* view = nullptr;
  engine::Button* play = nullptr;

  static TournamentScreen Build(engine::UIRoot& root);
  // The menu's button that opens the panel, shown from the unlock level on; none without a
  // menu. The returned check (disabled) compares the level (A) with the unlock level (B)
  // once its references are set: enable it then.
  static CheckInt* BuildMenuButton(engine::UIRoot& root);
};

}  // namespace Orvn

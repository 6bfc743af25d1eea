/*
 * Builds the tournament panel as a tree of scene objects and, separately, the menu button that
 * opens it. Build lays a shade over the whole root and a box on top of it, then fills the box from
 * top to bottom: title, time, tier, leaderboard rows and the play button. The labels and rows are
 * handed to a TournamentBoard on the panel object, which writes their contents later. Opening and
 * closing both go through the UI root by panel name and category, so the two builders share no
 * other state.
 */
#include "game/flow/screens/TournamentScreen.h"

#include "game/flow/screens/UiParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/core/FontLocalizer.h"
#include "game/core/LocalizedText.h"
#include "game/flow/screens/ClosablePanel.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/flow/screens/ScreenTerms.h"

namespace Orvn {
namespace {

using ui::Decor;
using ui::Node;
using namespace ui::colors;

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The list and its rows are both sized from this: 12 rows of 62 make a list 744 high.
constexpr float kRowHeight = 62.0f;

// Makes an icon button whose square icon is 55% of the button's height: a height of 110 gives an
// icon of 60.5.
engine::Button& Button(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                       const std::string& icon, Color color) {
  GameObject& o = Node(parent, name, anchor, pos, size);
  o.AddComponent<engine::Image>().sprite = "button";
  o.GetComponent<engine::Image>()->color = color;
  Decor(Node(o, "Icon", {0.5f, 0.5f}, {0, 0}, {size.y * 0.55f, size.y * 0.55f}), icon, kText);
  return o.AddComponent<engine::Button>();
}

// A caption in the term's words and the language's font, both following the language.
void Caption(GameObject& o, const std::string& term, float size) {
  ui::Words(o, term, size, kText);
}

}  // namespace

// Leaves the board's tournament, player and accounts unset. The caller has to fill them in, since
// Refresh returns at once without the first two. The returned pointers refer to components owned
// by their scene objects and do not keep them alive.
TournamentScreen TournamentScreen::Build(engine::UIRoot& root) {
  TournamentScreen s;
  GameObject& o = root.gameObject().scene().CreateObject(kPanel, &root.gameObject().transform());
  o.AddComponent<engine::UIRect>().Stretch();
  // Switched off before the board is added, so the board does not refresh while its references are
  // still empty.
  o.SetActive(false);
  s.panel = &o.AddComponent<engine::UIElement>();
  // Has to match the category passed to ShowElement and HideElement, which look the panel up by it
  // and the name.
  s.panel->category = ScreenNames::kCategory;
  GameObject& shade = root.gameObject().scene().CreateObject("Shade", &o.transform());
  shade.AddComponent<engine::UIRect>().Stretch();
  // Decor lets taps through; the shade has to catch them, or they would reach the screen
  // underneath.
  Decor(shade, {}, ui::colors::kShade).raycastTarget = true;
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 0}, {960, 1400});
  Decor(box, "panel", ui::colors::kPanel);
  Decor(Node(box, "Trophy", {0.5f, 1}, {0, 0}, {200, 200}), "trophy", kAccent);
  ui::Words(Node(box, "Title", {0.5f, 1}, {0, -170}, {900, 110}), "DAILY_TOURNAMENT", 70);
  auto& board = o.AddComponent<TournamentBoard>();
  // This label and the tier's start empty because the board writes them: the time in Update, the
  // tier in Fill.
  board.timeLeft = &ui::Text(Node(box, "TournamentTimeLeft", {0.5f, 1}, {0, -250}, {900, 60}), "", 40, {1, 1, 1, 0.75f});
  board.tierLabel = &ui::Text(Node(box, "TournamentYourTier", {0.5f, 1}, {0, -310}, {900, 60}), "", 40, kAccent);
  // Positions are centres, so half the height is added to keep the top edge at -360: the centre is
  // at -360 - 372 = -732.
  GameObject& list = Node(box, "Leaderboard", {0.5f, 1}, {0, -360 - kRows * kRowHeight / 2}, {880, kRows * kRowHeight});
  s.view = &list.AddComponent<TournamentPlayersView>();
  board.view = s.view;
  for (int i = 0; i < kRows; ++i) {
    // Half a row is added to reach the row's centre: row 0 is at -31 and row 11 at -713. The 6
    // taken off the height leaves a gap between rows.
    GameObject& r = Node(list, "TournamentRow" + std::to_string(i), {0.5f, 1}, {0, -kRowHeight * (i + 0.5f)}, {880, kRowHeight - 6});
    TournamentBoard::Row row;
    row.object = &r;
    row.background = &Decor(r, "rounded", {1, 1, 1, 0.1f});
    // The icon and the rank share the row's left end; Fill shows the icon for a tier header and
    // the rank for a player, never both.
    row.icon = &Decor(Node(r, "TournamentIcon" + std::to_string(i), {0, 0.5f}, {40, 0}, {48, 48}), "trophy", kText);
    row.rank = &ui::Text(Node(r, "TournamentRank" + std::to_string(i), {0, 0.5f}, {80, 0}, {140, kRowHeight}), "", 34, kText, engine::TextAlignment::Left);
    row.name = &ui::Text(Node(r, "TournamentName" + std::to_string(i), {0, 0.5f}, {420, 0}, {400, kRowHeight}), "", 34, kText, engine::TextAlignment::Left);
    row.score = &ui::Text(Node(r, "TournamentScore" + std::to_string(i), {1, 0.5f}, {-140, 0}, {240, kRowHeight}), "", 34, kText, engine::TextAlignment::Right);
    // Pushed from top to bottom, the order in which Fill hands out consecutive results.
    board.rows.push_back(row);
  }
  s.board = &board;
  engine::Ref<engine::UIRoot> r(&root);
  engine::Button& close = Button(box, kCloseButton, {1, 1}, {-70, -70}, {110, 110}, "close", {0.85f, 0.3f, 0.3f, 1});
  // Holds a Ref rather than the reference, so a click after the root is gone does nothing.
  close.onClick.Add([r] {
    if (engine::UIRoot* ui = r.Get()) ui->HideElement(kPanel, ScreenNames::kCategory);
  });
  MakeClosable(o, {&close}, &shade);
  // Play starts an endless run: the tournament's runs (the main flow hears the button).
  GameObject& play = Node(box, kPlayButton, {0.5f, 0}, {0, 140}, {560, 170});
  Decor(play, "button", kGo);
  Decor(Node(play, "Icon", {0, 0.5f}, {100, 0}, {90, 90}), "play", kText).raycastTarget = false;
  Caption(Node(play, "Caption", {0.5f, 0.5f}, {50, 0}, {360, 170}), kPlayTerm, 64);
  s.play = &play.AddComponent<engine::Button>();
  return s;
}

CheckInt* TournamentScreen::BuildMenuButton(engine::UIRoot& root) {
  engine::UIElement* menu = root.FindElement(ScreenNames::kMainMenu);
  if (!menu) return nullptr;
  engine::Ref<engine::UIRoot> r(&root);
  // The lowest of the round buttons down the menu's left (the prize rooms' and the shop's column).
  engine::Button& button = Button(menu->gameObject(), kMenuButton, {0, 1}, {130, -1340}, {170, 170}, "trophy",
                                  {0.95f, 0.35f, 0.35f, 1});
  button.onClick.Add([r] {
    if (engine::UIRoot* ui = r.Get()) ui->ShowElement(kPanel, ScreenNames::kCategory);
  });
  // The check sits on the menu, not on the button it hides, so it can go on running while the
  // button is inactive.
  auto& gate = menu->gameObject().AddComponent<CheckInt>();
  // Disabled until the caller has set both levels; enabled earlier it would compare values that
  // are not set yet.
  gate.SetEnabled(false);
  gate.checkType = IntComparison::GreaterOrEqual;
  engine::Ref<GameObject> shown(&button.gameObject());
  // The activeSelf tests here and in checkFail skip SetActive when the button is already in the
  // wanted state.
  gate.checkPass.Add([shown] {
    if (GameObject* b = shown.Get(); b && !b->activeSelf()) b->SetActive(true);
  });
  gate.checkFail.Add([shown] {
    if (GameObject* b = shown.Get(); b && b->activeSelf()) b->SetActive(false);
  });
  // Hidden from the start, so the button does not show before the first passed check.
  button.gameObject().SetActive(false);
  return &gate;
}

}  // namespace Orvn

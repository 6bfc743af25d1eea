// Every panel a player can close, in the game as it ships: Escape closes the one on top,
// and a tap beside a pop-up's box closes it too; a room that fills the screen has no
// "beside" and leaves only by Escape (or its own buttons). A panel that cannot be closed
// yet (a gift not opened, a reward not claimed) keeps both.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/flow/FlowGraphOwner.h"
#include "engine/input/Keyboard.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/GameController.h"
#include "game/flow/screens/ChestRoomScreen.h"
#include "game/flow/screens/DailyRewardScreen.h"
#include "game/flow/screens/JigsawScreen.h"
#include "game/flow/screens/PrizeLayout.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/flow/screens/ShopScreen.h"
#include "game/flow/screens/TournamentScreen.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/GiftOfferView.h"
#include "game/meta/WheelOfFortuneView.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/store/StoreScreens.h"

using namespace Orvn;

namespace {

// Runs the whole game on a data folder named after the process id, so test processes running side
// by side do not share a save. Game time moves only through Frames, which most helpers call
// themselves to let the screen settle.
struct ClosablePanels : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-closable-" + std::to_string(::getpid()));
  std::unique_ptr<GameBootstrap> boot;

  void SetUp() override {
    // A save left by an earlier run could hold a claimed reward, and the game would then not stop
    // at the daily reward.
    std::filesystem::remove_all(data);
    boot = std::make_unique<GameBootstrap>(BootOptions{.dataDir = data, .remoteConfig = "none"});
    boot->Start();
    // Waits at most 600 frames, ten seconds of game time. On an empty folder the consent notice
    // has not been accepted yet, so it is answered on the way.
    for (int i = 0; i < 600 && State() != "Daily Reward"; ++i) {
      Frames(1);
      if (PrivacyConsent::Instance().IsShowing()) PrivacyConsent::Instance().Accept();
    }
    ASSERT_EQ(State(), "Daily Reward");
  }
  void TearDown() override {
    // The game goes first because quitting writes pending saves, which would put files back into a
    // folder already removed. The keyboard outlives the game and is reset apart from it.
    boot.reset();
    engine::Keyboard::Current().Reset();
    std::filesystem::remove_all(data);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) boot->runtime().Step(1.0f / 60.0f);
  }
  // Gives an empty string while there is no controller or no running graph, so loops can poll it
  // during the start.
  std::string State() const {
    GameController* c = GameController::Instance();
    auto* owner = c ? c->gameObject().GetComponent<engine::flow::FlowGraphOwner>() : nullptr;
    return owner && owner->graph() ? owner->graph()->CurrentStateName() : "";
  }
  // Needs a running game, as there is no main UI root without one.
  engine::UIRoot& Ui() { return *engine::UIRoot::Main(); }
  // False when the button is not there, which lets callers retry it frame by frame.
  bool Press(const char* name) { return Ui().FindObject(name) && Ui().Press(name); }
  // The key is held for one frame so that the game sees it down, then half a second passes for the
  // panel to close.
  void Escape() {
    engine::Keyboard::Current().Press(engine::Key::Back);
    Frames(1);
    engine::Keyboard::Current().Release(engine::Key::Back);
    Frames(30);
  }
  // A tap on the screen's lower left corner, beside any pop-up's box.
  void TapBeside() {
    // The point is given in canvas units and converted, so it stays in the corner at any screen
    // size.
    Ui().Click(Ui().CanvasToScreen(engine::Vector2(15.0f, 15.0f)));
    Frames(30);
  }
  bool Visible(const char* element) {
    engine::UIElement* e = Ui().FindElement(element);
    return e && e->IsVisible();
  }
  // The open pop-up is an instance of its prefab, so its name carries the "(Clone)" suffix.
  bool PopUpOpen(const char* name) {
    engine::UINotification* n = Ui().OpenNotification();
    return n && n->gameObject().name() == std::string(name) + "(Clone)";
  }
  // The button may appear late and the prizes take time to finish, hence the two waits, of up to
  // 10 and 15 seconds.
  void ClaimDailyReward() {
    for (int i = 0; i < 600 && !Press(DailyRewardScreen::kClaimButton); ++i) Frames(1);
    for (int i = 0; i < 900 && State() != "Main Menu"; ++i) Frames(1);
    ASSERT_EQ(State(), "Main Menu");
  }
};

}  // namespace

TEST_F(ClosablePanels, EscapeAndATapBesideCloseWhatThePlayerCanClose) {
  ClaimDailyReward();
  struct Row {
    const char* name;
    std::function<void()> open;
    std::function<bool()> showing;
    bool tapBesideCloses;  // false: a room that fills the screen
  };
  // These helpers build the open and showing functions of the rows. They keep only the name's
  // pointer, so names must be literals or constants that outlive the table.
  auto element = [this](const char* name) { return [this, name] { return Visible(name); }; };
  auto popUp = [this](const char* name) { return [this, name] { return PopUpOpen(name); }; };
  auto show = [this](const char* name) {
    return [this, name] { Ui().ShowElement(name, ScreenNames::kCategory); };
  };
  auto notify = [this](engine::Prefab prefab) {
    return [this, prefab] { Ui().ShowNotification(prefab, {.duration = 0.0f, .queued = false}); };
  };
  const Row rows[] = {
      {"settings", [this] { Press(ScreenNames::kSettingsButton); }, element(ScreenNames::kSettings), true},
      {"tournament", show(TournamentScreen::kPanel), element(TournamentScreen::kPanel), true},
      {"VIP offer", show(StoreScreens::kVipOffer), element(StoreScreens::kVipOffer), true},
      {"gift offer", [this] { Press("GiftButton"); }, element(GiftOfferView::kName), true},
      {"more-keys pop-up", notify(ChestRoomScreen::BuyKeysPopUp()), popUp("BuyKeysPopUp"), true},
      {"prize pop-up", notify(PrizeLayout::RewardPopUp("PrizePopUp")), popUp("PrizePopUp"), true},
      {"jigsaw unlock", notify(JigsawScreen::UnlockNotification()), popUp("UnlockNotification"), true},
      {"shop", [this] { Press(ShopScreenNames::kShopButton); }, element(ShopScreenNames::kShop), false},
      {"chest room", [this] { Press("ChestRoomButton"); }, element(ChestRoomView::kName), false},
      {"wheel", [this] { Press("WheelButton"); }, element(WheelOfFortuneView::kName), false},
  };
  // Each panel is opened twice, once for Escape and once for the tap, and every row must end in
  // the main menu because the next one opens from there.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.open();
    Frames(60);
    ASSERT_TRUE(row.showing()) << "did not open";
    Escape();
    EXPECT_FALSE(row.showing()) << "Escape left it open";
    // The panel can be gone before the flow is back in the menu, where the opening buttons are, so
    // this waits up to two seconds.
    for (int i = 0; i < 120 && State() != "Main Menu"; ++i) Frames(1);

    row.open();
    Frames(60);
    ASSERT_TRUE(row.showing()) << "did not open again";
    TapBeside();
    // For a room the tap must change nothing: tapBesideCloses is false, so it has to be showing
    // still.
    EXPECT_EQ(row.showing(), !row.tapBesideCloses);
    // A room that survived the tap is closed by Escape, leaving the menu free for the next row.
    if (row.showing()) Escape();
    ASSERT_FALSE(row.showing());
    for (int i = 0; i < 120 && State() != "Main Menu"; ++i) Frames(1);
    ASSERT_EQ(State(), "Main Menu");
  }
}

// The daily reward stays until claimed; once its prizes are paid, Escape closes it at once
// instead of after the moment it shows them.
TEST_F(ClosablePanels, TheDailyRewardClosesOnceClaimed) {
  for (int i = 0; i < 600 && !Ui().FindObject(DailyRewardScreen::kClaimButton); ++i) Frames(1);
  // With the reward unclaimed, neither Escape nor the tap may move the game out of this state.
  Escape();
  TapBeside();
  EXPECT_EQ(State(), "Daily Reward");
  ASSERT_TRUE(Press(DailyRewardScreen::kClaimButton));
  int frames = 0;
  for (; frames < 600 && State() == "Daily Reward"; ++frames) {
    Frames(1);
    // The test does not see when the prizes are paid, and an Escape before that closes nothing, so
    // it is pressed again on every tenth pass.
    if (frames % 10 == 0) Escape();
  }
  EXPECT_EQ(State(), "Main Menu");
  EXPECT_LT(frames, 60 * 3) << "closed only by its own timer";
}

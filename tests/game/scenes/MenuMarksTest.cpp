// The main menu's marks and gates, in the game as it ships: each follows its shared values
// as they are written, not only when the menu is built.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/economy/CurrencyAccount.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/PrivacyConsent.h"

using namespace Orvn;

namespace {

// Every test gets its own freshly booted game, kept in memory, so writes to shared values don't
// carry over through a save. The tests write those values through the asset registry and read the
// result off the live menu objects.
struct MenuMarks : testing::Test {
  std::unique_ptr<GameBootstrap> boot;

  void SetUp() override {
    boot = std::make_unique<GameBootstrap>(BootOptions{.inMemory = true});
    boot->Start();
    // 120 frames is two seconds of game time. The consent prompt is looked for after each frame,
    // since it must be accepted whenever it comes up.
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      if (PrivacyConsent::Instance().IsShowing()) PrivacyConsent::Instance().Accept();
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) boot->runtime().Step(1.0f / 60.0f);
  }
  // Shown or not: the marks and the gated button are found hidden too.
  engine::GameObject* Object(const char* path) {
    // A missing path is recorded with EXPECT, because gtest's ASSERT can't return from a function
    // that gives back a value. Callers therefore check for null themselves before using the
    // object.
    engine::Transform* t = engine::UIRoot::Main()->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? &t->gameObject() : nullptr;
  }
  template <typename T>
  T& Asset(const char* name) {
    T* a = boot->registry().Find<T>(name);
    EXPECT_NE(a, nullptr) << name;
    return *a;
  }
};

TEST_F(MenuMarks, TheChestRoomsMarkShowsWhileAKeyWaits) {
  auto& keys = Asset<CurrencyAccount>("KeysAccount");
  engine::GameObject* found = Object("MainMenu/ChestRoomButton/Mark");
  ASSERT_NE(found, nullptr);
  engine::GameObject& mark = *found;
  // Starting from an explicit zero keeps the test independent of the balance a new player begins
  // with. Each change of balance is given one frame before the mark is read.
  keys.SetBalance(0);
  Frames(1);
  EXPECT_FALSE(mark.activeSelf());
  keys.Deposit(1);
  Frames(1);
  EXPECT_TRUE(mark.activeSelf());
  EXPECT_TRUE(Asset<BoolVariable>("ChestRoomWaiting").Value());
  keys.Withdraw(1);
  Frames(1);
  EXPECT_FALSE(mark.activeSelf());
}

TEST_F(MenuMarks, TheGiftsMarkIsItsFlags) {
  engine::GameObject* found = Object("MainMenu/GiftButton/Mark");
  ASSERT_NE(found, nullptr);
  engine::GameObject& mark = *found;
  // A newly booted game has the gift waiting, so the mark is on before anything is written.
  EXPECT_TRUE(mark.activeSelf());
  Asset<BoolVariable>("GiftWaiting").Value(false);
  EXPECT_FALSE(mark.activeSelf());  // at the write, no frame needed
}

TEST_F(MenuMarks, TheTournamentButtonShowsFromTheUnlockLevelOn) {
  auto& level = Asset<IntVariable>("CurrentLevel");
  auto& unlock = Asset<IntVariable>("TournamentUnlockLevel");
  engine::GameObject* found = Object("MainMenu/TournamentButton");
  ASSERT_NE(found, nullptr);
  engine::GameObject& button = *found;
  // The bound is inclusive: level 5 with unlock 5 shows the button, level 4 doesn't. Level 12 with
  // unlock 13 hides it again after it was shown, so raising the unlock level counts too.
  const struct {
    int level, unlock;
    bool shown;
  } cases[] = {{1, 5, false}, {4, 5, false}, {5, 5, true}, {12, 5, true}, {12, 13, false}, {3, 1, true}};
  for (const auto& c : cases) {
    level.Value(c.level);
    unlock.Value(c.unlock);
    EXPECT_EQ(button.activeSelf(), c.shown) << "level " << c.level << ", unlock " << c.unlock;
  }
}

TEST_F(MenuMarks, TheEventBadgesBarFillsWithHeartsOverTheGiftsPrice) {
  auto& hearts = Asset<FloatVariable>("HeartsBalance");
  auto& price = Asset<FloatVariable>("VdCurrentGiftPrice");
  engine::GameObject* found = Object("MainMenu/VDEventBadge/Body/GiftBar/Fill");
  ASSERT_NE(found, nullptr);
  auto* fill = found->GetComponent<engine::Image>();
  ASSERT_NE(fill, nullptr);
  // The fill is hearts over price, capped at full: 5 / 20 gives 0.25, and 30 / 20 = 1.5 stays at
  // 1. A price of 0 gives an empty bar.
  const struct {
    float hearts, price, fill;
  } cases[] = {{5, 20, 0.25f}, {20, 20, 1.0f}, {30, 20, 1.0f}, {0, 20, 0.0f}, {7, 0, 0.0f}};
  for (const auto& c : cases) {
    price.Value(c.price);
    hearts.Value(c.hearts);
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill) << c.hearts << " hearts, price " << c.price;
  }
}

}  // namespace

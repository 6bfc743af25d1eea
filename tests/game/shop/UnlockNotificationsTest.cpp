/*
 * Drives the unlock row, the next-unlock line and the tournament notification task through their
 * public calls and checks what a player would see. The panel fixture builds the real views in a
 * runtime scene and binds both to one level variable, so a test moves the level, calls the view
 * and reads back colours, text or active state. Feature levels are read from the assets rather
 * than written here. The task test needs no scene: it binds constants, executes and reads the
 * output.
 */
#include <gtest/gtest.h>

#include "tests/support/ShippedTerms.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/level/UnlockAsset.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/level/UnlockableSegmentAssetCollection.h"
#include "game/shop/unlocks/NextUnlockView.h"
#include "game/shop/unlocks/TestTournamentUnlockedNotification.h"
#include "game/shop/unlocks/UnlockDataView.h"
#include "game/shop/unlocks/UnlockLayouts.h"
#include "game/shop/unlocks/UnlockNotifications.h"
#include "game/shop/unlocks/UnlockNotificationsView.h"

using namespace Orvn;

namespace {

UnlockAsset Feature(const char* key) {
  UnlockAsset u;
  u.name = key;
  u.unlockedObjectName = key;
  u.localizedName = key;
  return u;
}

// Keeps the address of the feature, not a copy, so the feature must outlive the returned asset.
UnlockableSegmentAsset Kind(const UnlockAsset& feature, bool enabled = true) {
  UnlockableSegmentAsset k;
  k.name = feature.name;
  k.isEnabled = enabled;
  k.requiresUnlocks = true;
  k.requiredUnlocks = {&feature};
  k.segmentRepresentations.emplace_back();
  return k;
}

// The panel's unlock row and next-unlock line, built as the game builds them, over three
// features of which one gates only a disabled kind.
struct UnlockPanel : testing::Test {
  engine::Runtime runtime;
  UnlockAsset boosts = Feature(UnlockAsset::Boosts), rails = Feature(UnlockAsset::Rails),
              corners = Feature(UnlockAsset::Corners), loops = Feature(UnlockAsset::Loops);
  // Declared after the features because these initializers take their addresses. Loops has only a
  // disabled kind, so it must stay out of the enabled list.
  std::vector<UnlockableSegmentAsset> kinds{Kind(boosts), Kind(rails), Kind(corners), Kind(loops, false)};
  UnlockableSegmentAssetCollection segments;
  IntVariable level;
  UnlockParts parts;

  UnlockPanel() {
    // Hands over addresses of vector elements, so growing kinds later could leave them dangling.
    for (auto& k : kinds) segments.Add(&k);
    engine::Scene& scene = runtime.CreateScene("Panel");
    scene.Build("Canvas", [&](engine::GameObject& canvas) {
      canvas.AddComponent<engine::UIRect>();
      canvas.AddComponent<engine::UIRoot>();
      engine::GameObject& box = scene.CreateObject("Box", &canvas.transform());
      box.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0, 0}, {900, 1100});
      parts = UnlockLayouts::Build(canvas, box);
    });
    parts.notifications->unlockables = {&boosts, &rails, &corners, &loops};
    parts.notifications->segments = &segments;
    parts.notifications->currentLevel = BaseReference<int>(level);
    parts.notifications->Setup();
    parts.nextUnlock->currentLevel = BaseReference<int>(level);
    runtime.Step(1.0f / 60.0f);
  }
  // Each enabled feature's look in the list: L locked, U unlocked, * unlocking now.
  std::string Looks() {
    std::string looks;
    for (int i = 0; i < static_cast<int>(parts.notifications->EnabledUnlocks().size()); ++i) {
      engine::RecyclingList* list = parts.notifications->view->Scroller();
      engine::GameObject* cell = list->GetCellAtDataIndex(i);
      // A missing cell becomes '?', which fails the string comparison at its position instead of
      // dereferencing null.
      if (!cell) {
        looks += '?';
        continue;
      }
      const engine::Color c = cell->GetComponent<engine::Image>()->color;
      // Alpha is tested first, so a faint cell is L whatever its colour. An opaque cell with red
      // 0.3 and green 0.8 is U; with red 1.0 and the same green it falls through to '*'.
      looks += c.a < 0.5f ? 'L' : c.g > 0.79f && c.r < 0.5f ? 'U' : '*';
    }
    return looks;
  }
};

TEST_F(UnlockPanel, ListsEnabledFeaturesByLevelAndUnlocksTheOneOfThisLevel) {
  UnlockNotifications& n = *parts.notifications;
  const std::vector<const UnlockAsset*> enabled = n.EnabledUnlocks();
  // Fatal on mismatch, because the lines below index up to 2.
  ASSERT_EQ(enabled.size(), 3u) << "loops gate only a disabled kind";
  // The fixture lists boosts first, so rails in front shows that input order is not kept.
  EXPECT_EQ(enabled[0], &rails);
  EXPECT_LE(enabled[0]->UnlockedAtLevel(), enabled[1]->UnlockedAtLevel());
  EXPECT_LE(enabled[1]->UnlockedAtLevel(), enabled[2]->UnlockedAtLevel());

  level.Value(enabled[1]->UnlockedAtLevel());
  ASSERT_TRUE(n.HasUnlock());
  n.ShowAndFocusCurrentUnlock();
  runtime.Step(1.0f / 60.0f);
  EXPECT_TRUE(n.view->gameObject().activeSelf());
  EXPECT_EQ(Looks(), "U*L");

  // Holds only while no enabled feature unlocks exactly one level after the middle one.
  level.Value(enabled[1]->UnlockedAtLevel() + 1);
  EXPECT_FALSE(n.HasUnlock());
  const int loopsAt = loops.UnlockedAtLevel();
  level.Value(loopsAt);
  // If an enabled feature shares the loops level, an unlock there is legitimate, so the check
  // below is skipped.
  const bool shared = std::any_of(enabled.begin(), enabled.end(), [&](auto* u) { return u->UnlockedAtLevel() == loopsAt; });
  if (!shared) {
    EXPECT_FALSE(n.HasUnlock()) << "a feature of disabled kinds is not announced";
  }
}

TEST_F(UnlockPanel, NextUnlockCountsLevelsAndStopsAfterTheLast) {
  // Must stay alive while texts are compared; its destructor resets the term table.
  ShippedTerms english;
  UnlockNotifications& n = *parts.notifications;
  NextUnlockView& line = *parts.nextUnlock;
  // The first feature must already be reached at level at - 2, or the countdown would name it
  // instead. With at = 10, level 8 leaves 2 levels and level 9 leaves 1, which takes the singular.
  const int at = n.EnabledUnlocks()[1]->UnlockedAtLevel();
  struct Case {
    int level;
    const char* text;
  };
  for (const Case& c : {Case{at - 2, "Next unlock in 2 levels"}, Case{at - 1, "Next unlock in 1 level"}}) {
    level.Value(c.level);
    line.NextUnlock(n.NextUnlock());
    EXPECT_EQ(line.nextUnlockText->text, c.text) << "at level " << c.level;
  }
  EXPECT_EQ(NextUnlockView::Text(0), "Next unlock in 0 level");
  // Given a feature already behind the player, the line says 0, never a negative count.
  level.Value(at + 5);
  // The feature is passed directly, since the point is a target already passed: at - (at + 5) is
  // -5, yet the text must show 0.
  line.NextUnlock(n.EnabledUnlocks()[1]);
  EXPECT_EQ(line.nextUnlockText->text, "Next unlock in 0 level");
  // After the last unlock there is nothing to count down to: the line hides.
  level.Value(1000);
  line.NextUnlock(n.NextUnlock());
  EXPECT_FALSE(line.gameObject().activeSelf());
}

TEST(TestTournamentUnlockedNotification, ShowsFromTheUnlockLevelUntilSeenWhileTheFeatureIsOn) {
  struct Case {
    bool enabled, seen;
    int level;
    bool show;
  };
  // With the unlock level at 5, level 4 is too early, 5 itself counts and 9 still does; having
  // seen it or the feature being off each suppresses it at 9.
  for (const Case& c : {Case{true, false, 4, false}, Case{true, false, 5, true}, Case{true, false, 9, true},
                        Case{true, true, 9, false}, Case{false, false, 9, false}}) {
    TestTournamentUnlockedNotification task;
    task.IsTournamentFeatureEnabled.BindConstant(c.enabled);
    task.HasSeenNotificationBefore.BindConstant(c.seen);
    task.TournamentUnlockLevel.BindConstant(5);
    task.CurrentLevel.BindConstant(c.level);
    // The task succeeds even when the answer is no; the decision is carried only by the output.
    EXPECT_EQ(task.Execute(), engine::flow::TaskStatus::Success);
    EXPECT_EQ(task.OutShouldShowNotification.Get(), c.show) << c.enabled << c.seen << c.level;
  }
}

}  // namespace

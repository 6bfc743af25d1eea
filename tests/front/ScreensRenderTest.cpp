/*
 * Builds the game's screens on one canvas, draws them in a 360 by 640 offscreen window and samples
 * pixels where the layout says a button or panel lies. The main loop shows one panel, runs a few
 * frames, and only then draws and reads, since a read returns whatever the last draw left. The
 * pause notification and the privacy notice follow on the same root, each starting from HideAll.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/runtime/Runtime.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "front/app/FrontApp.h"
#include "front/gl/Gl.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/services/PrivacyConsent.h"

using namespace engine;

// Every screen drawn in a phone-shaped window: its main button shows where its rect is.
TEST(ScreensRender, EachScreenDrawsItsMainButton) {
  // Declared before the app so that it is destroyed after the app that was built on it.
  Runtime runtime;
  std::unique_ptr<front::FrontApp> app;
  try {
    app = std::make_unique<front::FrontApp>(
        runtime, front::FrontOptions{.window = {.width = 360, .height = 640, .offscreen = true}, .sound = false});
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen GL here: " << e.what();
  }
  Scene& scene = runtime.CreateScene("Main");
  GameObject& canvas = scene.CreateObject("Canvas");
  auto& root = canvas.AddComponent<UIRoot>();
  canvas.AddComponent<UIRect>().Stretch();
  Orvn::Screens screens = Orvn::ScreenLayouts::Build(root);
  // Sample values, so that the panels have something to draw: two of five progress cells, for
  // instance.
  screens.menuGemLabel->SetText("128");
  screens.multiplier->currentMultiplier.Value(1.5f);
  screens.completeGemLabel->SetText("20");
  screens.multiplier->multiplierLabel->SetText("x 1.5");
  screens.progressCells->maxValue = 5;
  screens.progressCells->currentValue = 2;
  screens.levelProgress->SetValueImmediate(0.4f);

  struct Shot {
    const char* panel;
    const char* button;
    const char* file;
  };
  for (Shot s : {Shot{"MainMenu", "PlayButton", "main-menu"}, Shot{"LevelHud", "PauseButton", "level-hud"},
                 Shot{"LevelComplete", "ContinueButton", "level-complete"}, Shot{"Settings", "CloseSettingsButton", "settings"},
                 Shot{"ReviveOffer", "ReviveWatchButton", "revive-offer"}, Shot{"LevelFailed", "RetryButton", "level-failed"}}) {
    // Closes the previous panel first, so that it can't supply the pixel sampled for the next one.
    root.HideAll(true);
    root.ShowElement(s.panel, Orvn::ScreenNames::kCategory, {.immediate = true});
    if (std::string(s.panel) == "LevelComplete") {
      screens.levelComplete->Reinitialize(Orvn::LevelCompletedView::kObstacles, nullptr);
      screens.multiplier->Show(true);
      // What the panel's task reveals once the gems are counted.
      screens.levelComplete->ContinueButton->gameObject().SetActive(true);
    }
    runtime.Run(3, 0.02f);
    app->DrawFrame();
    // The path under the panel is tried first, such as MainMenu/PlayButton; the bare name then
    // finds a button that is not a direct match there.
    GameObject* button = root.FindObject(std::string(s.panel) + "/" + s.button);
    if (!button) button = root.FindObject(s.button);
    ASSERT_NE(button, nullptr) << s.button;
    Rect r = root.CanvasToScreen(button->GetComponent<UIRect>()->WorldRect());
    const int h = app->window().height();
    unsigned char p[4] = {};
    // Samples at nine tenths of the width and half the height: a rect at x 100 and 160 wide is
    // read at column 244. The rect's y goes to GL unflipped, so it has to count from the bottom of
    // the window.
    glReadPixels(static_cast<int>(r.x + r.width * 0.9f), static_cast<int>(r.y + r.height / 2), 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, p);
    (void)h;
    // The three channels are summed: black gives 0, and a fill of 20, 20, 21 would just pass.
    EXPECT_GT(p[0] + p[1] + p[2], 60) << s.panel << ": the button's fill shows";
    if (const char* dir = std::getenv("SKATELINE_SHOT_DIR"))
      app->SaveShot(std::string(dir) + "/" + s.file + ".png");
  }
  // The pause notification over the HUD.
  root.HideAll(true);
  root.ShowElement("LevelHud", Orvn::ScreenNames::kCategory, {.immediate = true});
  EXPECT_TRUE(root.Press(Orvn::ScreenNames::kPauseButton));
  runtime.Run(3, 0.02f);
  if (const char* dir = std::getenv("SKATELINE_SHOT_DIR")) app->SaveShot(std::string(dir) + "/pause.png");
  EXPECT_TRUE(root.Press(Orvn::ScreenNames::kResumeButton));
  runtime.Run(2, 0.02f);
  // Resume has to close the notification within the two frames run above.
  EXPECT_EQ(root.OpenNotification(), nullptr);

  // The privacy notice of a first start: light text on a dark panel, a filled Accept button.
  root.HideAll(true);
  Orvn::PrivacyConsent::Instance().ShowPrivacySettings(&root);
  runtime.Run(20, 0.02f);
  app->DrawFrame();
  // A missing object is reported with EXPECT, because ASSERT can't return from a lambda that
  // yields a value; the caller then gets zeros and goes on.
  auto pixelAt = [&](const char* path, float fx, float fy) {
    GameObject* o = root.FindObject(path);
    EXPECT_NE(o, nullptr) << path;
    std::array<unsigned char, 4> p{};
    if (!o) return p;
    Rect r = root.CanvasToScreen(o->GetComponent<UIRect>()->WorldRect());
    glReadPixels(static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy), 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, p.data());
    return p;
  };
  const auto accept = pixelAt("PrivacyConsent/Box/Accept", 0.9f, 0.5f);
  EXPECT_GT(accept[1], 150) << "the Accept button's fill shows";
  // Reads close to a corner of the message's rect, to stay clear of its text. The limit of 330 is
  // an average of 110 a channel.
  const auto behindText = pixelAt("PrivacyConsent/Box/Message", 0.98f, 0.02f);
  EXPECT_LT(behindText[0] + behindText[1] + behindText[2], 3 * 110) << "the message sits on a dark panel";
  if (const char* dir = std::getenv("SKATELINE_SHOT_DIR")) app->SaveShot(std::string(dir) + "/privacy.png");
  // The consent object is shared by the process, so its state must not carry over to later tests.
  Orvn::PrivacyConsent::Instance().Reset();
}

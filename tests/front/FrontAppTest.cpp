/*
 * Draws one coloured button through the whole FrontApp into an offscreen window and reads pixels
 * back, to show that the UI rect and the drawn picture agree. The layout step must come before
 * DrawFrame, and the pixels are read after it. Without an offscreen GL context the test is
 * skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/TouchScreen.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "front/app/FrontApp.h"
#include "front/gl/Gl.h"

using namespace engine;

namespace {

struct Rgb {
  int r, g, b;
};

// Takes y from the top, while glReadPixels counts rows from the bottom: with a height of 480, y =
// 0 reads row 479.
Rgb PixelAt(float x, float yFromTop, int height) {
  unsigned char p[4] = {};
  glReadPixels(static_cast<int>(x), height - 1 - static_cast<int>(yFromTop), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

}  // namespace

TEST(FrontApp, DrawsAScreensButtonInsideItsRect) {
  Runtime runtime;
  // Declared after the runtime it refers to, so it is destroyed first.
  std::unique_ptr<front::FrontApp> app;
  try {
    app = std::make_unique<front::FrontApp>(
        runtime, front::FrontOptions{.window = {.width = 270, .height = 480, .offscreen = true}, .sound = false});
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen GL here: " << e.what();
  }
  Scene& scene = runtime.CreateScene("Main");
  GameObject& canvas = scene.CreateObject("Canvas");
  auto& root = canvas.AddComponent<UIRoot>();
  canvas.AddComponent<UIRect>().Stretch();
  GameObject& button = scene.CreateObject("PlayButton", &canvas.transform());
  button.AddComponent<UIRect>().Place({0.5f, 0.25f}, {0, 0}, {600, 200});
  auto& image = button.AddComponent<Image>();
  image.color = {1.0f, 0.5f, 0.0f, 1};
  button.AddComponent<Label>().text = "PLAY";
  int clicks = 0;
  button.AddComponent<Button>().onClick.Add([&] { ++clicks; });
  runtime.Step(0.02f);

  app->DrawFrame();
  Rect r = root.CanvasToScreen(button.GetComponent<UIRect>()->WorldRect());
  const int h = app->window().height();
  // Inside the rect, off the label: the button's colour. Well outside it: not.
  Rgb inside = PixelAt(r.x + 6, h - (r.y + 6), h);
  EXPECT_EQ(inside.r, 255);
  // Half of 255 is 127.5, so rounding either way passes.
  EXPECT_NEAR(inside.g, 128, 2);
  EXPECT_EQ(inside.b, 0);
  Rgb outside = PixelAt(r.x + r.width / 2, h - (r.y + r.height + 30), h);
  EXPECT_FALSE(outside.r == 255 && std::abs(outside.g - 128) <= 2 && outside.b == 0);
  // A press by the bot through the tree runs the callback.
  EXPECT_TRUE(root.Press("PlayButton"));
  EXPECT_EQ(clicks, 1);
  if (const char* dir = std::getenv("SKATELINE_SHOT_DIR")) app->SaveShot(std::string(dir) + "/ui-button.png");
}

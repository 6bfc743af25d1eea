/*
 * Renders two full-screen effects offscreen and judges them by the pixels, not by their settings.
 * Each test draws the same scene with the effect on and off, so the unfiltered frame proves there
 * was something to change. The fixture owns the runtime and the app and skips the test when no
 * offscreen GL is available.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "front/app/FrontApp.h"
#include "front/gl/Gl.h"
#include "game/effects/BlurMask.h"
#include "game/effects/ImageFilter.h"

using namespace engine;

namespace {

struct ImageEffectsRender : testing::Test {
  static constexpr int kSide = 200;
  Runtime runtime;
  // Declared after the runtime, so the app goes first. The scene pointer stays null when SetUp
  // skips, and the test body does not run then.
  std::unique_ptr<front::FrontApp> app;
  Scene* scene = nullptr;
  void SetUp() override {
    try {
      app = std::make_unique<front::FrontApp>(
          runtime, front::FrontOptions{.window = {.width = kSide, .height = kSide, .offscreen = true}, .sound = false});
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen GL here: " << e.what();
    }
    scene = &runtime.CreateScene("Effects");
  }
  void TearDown() override { ShaderGlobals::Clear(); }
  // The window's middle row, one channel.
  std::vector<int> MiddleRow() {
    std::vector<unsigned char> rgba(kSide * 4);
    glReadPixels(0, kSide / 2, kSide, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<int> red;
    // Drops 20 pixels at either end, where a blur meets the window's edge, and keeps the first of
    // each pixel's four bytes.
    for (int x = 20; x < kSide - 20; ++x) red.push_back(rgba[x * 4]);
    return red;
  }
  // The gap between the brightest and darkest value; the row must not be empty, since both
  // iterators are dereferenced.
  static int Spread(const std::vector<int>& v) { return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end()); }
};

}  // namespace

// Sharp stripes under a pop-up's backdrop come out smooth; the backdrop's own picture is not blurred.
TEST_F(ImageEffectsRender, TheBackdropBlursWhatLiesBeneath) {
  GameObject& canvas = scene->CreateObject("Canvas");
  auto& root = canvas.AddComponent<UIRoot>();
  canvas.AddComponent<UIRect>().Stretch();
  // Fifty stripes across 200 pixels make each one 4 pixels wide.
  const float stripe = root.transform().gameObject().GetComponent<UIRect>()->WorldRect().width / 50.0f;
  for (int i = 0; i < 50; ++i) {
    GameObject& s = scene->CreateObject("Stripe", &canvas.transform());
    s.AddComponent<UIRect>().Place({0, 0.5f}, {stripe * (i + 0.5f), 0}, {stripe, 4000});
    s.AddComponent<Image>().color = i % 2 ? Colors::white : Colors::black;
  }
  // Created after the stripes, so it is the last sibling and lies over them.
  GameObject& backdrop = scene->CreateObject("Backdrop", &canvas.transform());
  backdrop.AddComponent<UIRect>().Stretch();
  Orvn::BlurMask& blur = Orvn::BlurBehind(backdrop);
  runtime.Run(2, 0.02f);

  blur.SetEnabled(false);
  app->DrawFrame();
  const int sharp = Spread(MiddleRow());
  blur.SetEnabled(true);
  app->DrawFrame();
  const int blurred = Spread(MiddleRow());
  // Guards the comparison below: the stripes must really be drawn. With a sharp spread of 255, the
  // blurred one must stay under 85.
  EXPECT_GT(sharp, 200);
  EXPECT_LT(blurred, sharp / 3) << "sharp " << sharp << ", blurred " << blurred;
}

// The camera's filter with saturation -1 turns a red sky grey.
TEST_F(ImageEffectsRender, TheCameraFilterTakesTheColourOut) {
  ShaderGlobals::SetColor("_SkyColor", {0.9f, 0.1f, 0.1f, 1});
  GameObject& camera = scene->CreateObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  auto& filter = camera.AddComponent<Orvn::ImageFilter>();
  filter.Shader = Orvn::ImageFilter::kShaderName;
  filter.Saturation = -1;
  runtime.Run(2, 0.02f);
  app->DrawFrame();
  unsigned char rgba[4] = {};
  glReadPixels(kSide / 2, kSide / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Grey means equal channels; 3 allows for rounding.
  EXPECT_NEAR(rgba[0], rgba[1], 3);
  EXPECT_NEAR(rgba[1], rgba[2], 3);
  filter.SetEnabled(false);
  app->DrawFrame();
  glReadPixels(kSide / 2, kSide / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Unfiltered, red is about 229 and green about 25, a gap far above 100.
  EXPECT_GT(rgba[0], rgba[1] + 100) << "off, the sky is red again";
}

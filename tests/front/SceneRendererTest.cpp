/*
 * Draws a one-quad scene into a 120 by 200 offscreen window, then checks one pixel near the top
 * for sky and one near the bottom for ground. The runtime steps once before the draw, and the
 * pixels are read from the back buffer straight after it. Where no GL window can be made the test
 * is skipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "front/platform/Window.h"
#include "front/render/SceneRenderer.h"

using namespace engine;

namespace {

struct Pixel {
  int r, g, b;
};

// GL counts rows from the bottom, so with height 200, row 5 from the top is read as 194.
Pixel ReadPixel(int x, int yFromTop, int height) {
  unsigned char p[4] = {};
  glReadBuffer(GL_BACK);
  glReadPixels(x, height - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

// Channels are truncated, not rounded: 0.9 becomes 229, and a tolerance of 3 accepts 226 to 232.
bool Near(Pixel p, Color c, int tolerance) {
  return std::abs(p.r - static_cast<int>(c.r * 255)) <= tolerance &&
         std::abs(p.g - static_cast<int>(c.g * 255)) <= tolerance &&
         std::abs(p.b - static_cast<int>(c.b * 255)) <= tolerance;
}

}  // namespace

TEST(SceneRenderer, DrawsSkyAboveAndTheLitGroundBelow) {
  std::unique_ptr<front::Window> window;
  try {
    window = std::make_unique<front::Window>(front::WindowOptions{.width = 120, .height = 200, .offscreen = true});
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen GL here: " << e.what();
  }
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  Material& ground = MaterialLibrary::Instance().Get("TestGround");
  ground.SetColor({0.9f, 0.3f, 0.2f, 1});
  ground.unlit = true;
  GameObject& floor = scene.CreateObject("Floor");
  auto& r = floor.AddComponent<MeshRenderer>(PrimitiveShape::Quad, &ground);
  r.size = {200, 1, 200};
  ShaderGlobals::SetColor("_SkyColor", {0.1f, 0.2f, 0.8f, 1});
  runtime.Step(0.02f);

  front::SceneRenderer renderer;
  front::ViewCamera camera{.position = {0, 3, 0}, .rotation = Euler(10, 0, 0)};
  renderer.Draw(runtime, camera, window->width(), window->height());
  EXPECT_TRUE(Near(ReadPixel(60, 5, window->height()), {0.1f, 0.2f, 0.8f, 1}, 3));
  EXPECT_TRUE(Near(ReadPixel(60, 190, window->height()), {0.9f, 0.3f, 0.2f, 1}, 3));
  // The globals are shared by the process, so the sky colour would otherwise reach later tests.
  ShaderGlobals::Clear();
}

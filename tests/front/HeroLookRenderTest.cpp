/*
 * Renders the built hero body with its two skates and checks that the pixel where the camera
 * projects the hips is not sky. Projection and drawing are separate paths, so a mismatch in
 * camera, flip or scale can make the sample miss the body.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "front/platform/Window.h"
#include "front/render/SceneRenderer.h"
#include "game/hero/look/HeroBodyBuilder.h"

using namespace engine;

TEST(HeroLookRender, TheBodyIsDrawnWhereTheCameraProjectsIt) {
  // Declared first, so the GL context outlives the renderer created further down.
  std::unique_ptr<front::Window> window;
  try {
    window = std::make_unique<front::Window>(front::WindowOptions{.width = 270, .height = 480, .offscreen = true});
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen GL here: " << e.what();
  }
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& hero = scene.CreateObject("Hero");
  GameObject& body = scene.Instantiate(Orvn::HeroBodyBuilder::BodyPrefab({}), &hero.transform());
  for (float side : {-1.0f, 1.0f}) {
    GameObject& skate = scene.Instantiate(Orvn::HeroBodyBuilder::SkatePrefab({}), &hero.transform());
    skate.transform().SetLocalPosition({side * 0.5f, 0, 0});
  }
  ShaderGlobals::SetColor("_SkyColor", {0.1f, 0.6f, 0.9f, 1});
  runtime.Run(5, 0.02f);

  front::ViewCamera camera{.position = {0, 4.5f, -7}, .rotation = Euler(15, 0, 0)};
  front::SceneRenderer renderer;
  renderer.Draw(runtime, camera, window->width(), window->height());
  Transform* hips = body.transform().Find("Model/Hips");
  ASSERT_NE(hips, nullptr);
  Vector3 px = camera.Project(hips->position(), window->width(), window->height());
  unsigned char p[4] = {};
  glReadPixels(static_cast<int>(px.x), window->height() - 1 - static_cast<int>(px.y), 1, 1, GL_RGBA,
               GL_UNSIGNED_BYTE, p);
  // The sky colour in bytes is about 25, 153, 229. The pixel counts as sky only if all three
  // channels are within 6 of it.
  EXPECT_FALSE(std::abs(p[0] - 25) < 6 && std::abs(p[1] - 153) < 6 && std::abs(p[2] - 229) < 6)
      << "the hips' pixel shows the sky";
  if (const char* dir = std::getenv("SKATELINE_SHOT_DIR"))
    front::SaveFramebufferPng(std::string(dir) + "/hero-look.png", window->width(), window->height());
  // Shader globals are static, so the sky colour would otherwise carry over to later tests.
  ShaderGlobals::Clear();
}

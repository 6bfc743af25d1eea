/*
 * Checks text placed in the 3D scene, both as drawn pixels and as generated vertices. The fixture
 * puts a dressed landing cell in front of a camera; its tests render one frame, read it back and
 * count near-white pixels against boxes projected through that same camera. The layout test needs
 * no window: it collects the vertices itself and measures them along the camera's axes. Scene
 * colours are kept well away from white, because whiteness is the only thing that marks a label
 * pixel.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "front/platform/Window.h"
#include "front/render/FontAtlas.h"
#include "front/render/SceneRenderer.h"
#include "front/render/WorldTextRenderer.h"
#include "game/hero/eol/LandingCell.h"
#include "game/scenes/GameSegmentTemplates.h"

using namespace engine;

namespace {

// Pixels of a frame read back from GL, top row first.
struct Frame {
  int width = 0, height = 0;
  // Four bytes a pixel, so rows have no padding under GL's default pack alignment and can be
  // indexed directly.
  std::vector<unsigned char> rgba;
  static Frame Read(int w, int h) {
    Frame f{w, h, std::vector<unsigned char>(static_cast<size_t>(w * h * 4))};
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, f.rgba.data());
    return f;
  }
  // The bytes hold GL's bottom row first, hence the flip: in a frame 480 high, y 0 reads row 479.
  // The sky (76, 127, 178), the cell's ground and the wall all have channels below the limit, so
  // they don't count.
  bool IsWhite(int x, int yFromTop) const {
    const unsigned char* p = &rgba[static_cast<size_t>(((height - 1 - yFromTop) * width + x) * 4)];
    return p[0] > 215 && p[1] > 215 && p[2] > 215;
  }
};

// Starts inside out, so the first point added sets both ends, and a box without points contains
// nothing.
struct ScreenBox {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Add(const Vector3& p) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
};

// Member order matters: scene is taken from runtime, so runtime has to be declared first, and
// window comes before both so that it is destroyed last. A skip in SetUp keeps the test body from
// running, so the bodies can rely on window and cell being set.
struct LandingLabelRender : testing::Test {
  void SetUp() override {
    try {
      window = std::make_unique<front::Window>(front::WindowOptions{.width = 270, .height = 480, .offscreen = true});
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen GL here: " << e.what();
    }
    ShaderGlobals::SetColor("_SkyColor", {0.3f, 0.5f, 0.7f, 1});
    Material& dark = MaterialLibrary::Instance().Get("TestCellGround");
    dark.SetColor({0.15f, 0.2f, 0.3f, 1});
    dark.unlit = true;
    // One cell ahead of a camera placed where the run camera rides behind the hero.
    GameObject& c = scene.CreateObject("Cell x1.5");
    c.transform().SetPosition({0, 0, 6});
    auto& r = c.AddComponent<MeshRenderer>(PrimitiveShape::Quad, &dark);
    r.size = {5.8f, 1, 3.08f};
    Orvn::GameSegmentTemplates::DressLandingCell(c, 1.5f, {1, 0.7f, 0.2f, 1});
    cell = &c;
  }
  void TearDown() override { ShaderGlobals::Clear(); }

  // Steps the runtime before drawing, so objects a test added after SetUp are part of the frame.
  Frame Render() {
    runtime.Step(0.02f);
    front::SceneRenderer renderer;
    renderer.Draw(runtime, camera, window->width(), window->height());
    if (const char* dir = std::getenv("SKATELINE_SHOT_DIR"))
      front::SaveFramebufferPng(std::string(dir) + "/landing-label.png", window->width(), window->height());
    return Frame::Read(window->width(), window->height());
  }
  // The cell's outline on screen, and the space the label may stand in above it.
  ScreenBox CellColumn() const {
    ScreenBox b;
    for (float x : {-2.9f, 2.9f})
      for (float z : {-1.54f, 1.54f})
        for (float y : {0.0f, 0.05f + Orvn::GameSegmentTemplates::kLandingLabelHeight})
          b.Add(camera.Project(cell->transform().TransformPoint({x, y, z}), window->width(), window->height()));
    return b;
  }

  std::unique_ptr<front::Window> window;
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject* cell = nullptr;
  front::ViewCamera camera{.position = {0, 4, -8}, .rotation = Euler(16, 0, 0)};
};

}  // namespace

TEST_F(LandingLabelRender, TheMultiplierIsWrittenOverItsCell) {
  ASSERT_EQ(cell->GetComponent<Orvn::LandingCell>()->textComponent->text, Orvn::LandingCell::MultiplierText(1.5f));
  const Frame f = Render();
  const ScreenBox box = CellColumn();
  // The flat outline of the cell alone, without the room above it, to tell a label that reaches
  // down to the cell from one that floats over it.
  ScreenBox cellOnly;
  for (float x : {-2.9f, 2.9f})
    for (float z : {-1.54f, 1.54f}) cellOnly.Add(camera.Project(cell->transform().TransformPoint({x, 0, z}), 270, 480));

  // Each white pixel is either inside or outside the column; onCell is counted separately and
  // overlaps with inside.
  int inside = 0, outside = 0, onCell = 0;
  double sumX = 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      if (!f.IsWhite(x, y)) continue;
      const bool in = x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1;
      (in ? inside : outside)++;
      if (x >= cellOnly.x0 && x <= cellOnly.x1 && y >= cellOnly.y0 && y <= cellOnly.y1) ++onCell;
      sumX += x;
    }
  EXPECT_GT(inside, 150) << "too few label pixels over the cell";
  EXPECT_GT(onCell, 20) << "the label does not stand on the cell";
  EXPECT_EQ(outside, 0) << "label pixels away from the cell";
  // Centred on the cell, as the camera sees it.
  if (inside > 0) {
    // With no pixel outside, sumX / inside is the mean column of the label. It may be off by 8% of
    // the cell's width, so 8 pixels for a cell 100 wide.
    EXPECT_NEAR(sumX / inside, (cellOnly.x0 + cellOnly.x1) / 2, (cellOnly.x1 - cellOnly.x0) * 0.08);
  }
}

// The wall stands at z 2, between the camera at -8 and the cell at 6, and is wide and high enough
// to cover the label. One white pixel left would mean the text ignores depth.
TEST_F(LandingLabelRender, AWallBetweenTheCameraAndTheCellHidesTheLabel) {
  Material& wallPaint = MaterialLibrary::Instance().Get("TestWall");
  wallPaint.SetColor({0.4f, 0.1f, 0.1f, 1});
  wallPaint.unlit = true;
  GameObject& wall = scene.CreateObject("Wall");
  wall.transform().SetPosition({0, 1, 2});
  wall.AddComponent<MeshRenderer>(PrimitiveShape::Box, &wallPaint).size = {12, 8, 0.2f};
  const Frame f = Render();
  int white = 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) white += f.IsWhite(x, y);
  EXPECT_EQ(white, 0);
}

TEST(WorldTextLayout, ATextFacingTheCameraIsCentredOnItsObjectAndScaledWithIt) {
  front::FontAtlas font;
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& o = scene.CreateObject("Text");
  o.transform().SetPosition({3, 2, 10});
  o.transform().SetRotation(Euler(0, 70, 0));  // ignored while facing the camera
  o.transform().SetLocalScale(Vector3(2.0f));
  auto& label = o.AddComponent<Label>();
  label.text = "x 1.5";
  auto& text = o.AddComponent<WorldText>();
  // No shadow, so that the vertex count below covers the glyphs alone.
  text.shadowColor.a = 0.0f;
  runtime.Step(0.02f);

  const front::ViewCamera camera{.position = {0, 4, -8}, .rotation = Euler(16, -10, 0)};
  std::vector<front::TextVertex> v;
  front::CollectWorldTextVertices(font, camera, v);
  // Two triangles a glyph: 30 vertices for five characters, less 6 for the space, makes 24.
  ASSERT_EQ(v.size(), 5u * 6u - 6u);  // five characters, the space draws nothing
  const Vector3 right = camera.rotation * Vector3(1, 0, 0), up = camera.rotation * Vector3(0, 1, 0),
                forward = camera.rotation * Vector3(0, 0, 1);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& p : v) {
    const Vector3 d = p.position - o.transform().position();
    // The text lies 0.004 nearer to the camera than its object, measured along the view direction.
    EXPECT_NEAR(glm::dot(d, forward), -0.004f, 1e-3f) << "off the plane facing the camera";
    minX = std::min(minX, glm::dot(d, right)), maxX = std::max(maxX, glm::dot(d, right));
    minY = std::min(minY, glm::dot(d, up)), maxY = std::max(maxY, glm::dot(d, up));
  }
  // Ends at -1.1 and 1.2 add up to 0.1 and pass; only a lopsided text goes over the limit.
  EXPECT_NEAR(minX + maxX, 0.0f, 0.2f);  // centred by advance, not by ink
  EXPECT_NEAR(minY + maxY, 0.0f, 0.5f);
  EXPECT_GT(maxY - minY, 0.9f);  // glyphs of a line twice the unit height
  EXPECT_LT(maxY - minY, 2.0f);

  label.text.clear();
  // The vector still holds the 24 vertices from before, so collecting has to empty it, and the
  // cleared text must count without another step.
  front::CollectWorldTextVertices(font, camera, v);
  EXPECT_TRUE(v.empty());
}

// The error has to carry the file name; an exception of another type also fails the test.
TEST(FontAtlas, AMissingFontFileIsNamed) {
  try {
    front::FontAtlas font("no-such-font.ttf");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-font.ttf"), std::string::npos);
  }
}

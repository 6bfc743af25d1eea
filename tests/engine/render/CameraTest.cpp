/*
 * Checks the camera's conversions between world, viewport and screen space against hand-worked
 * points, its own matrices and each other, then the main-camera lookup and the in-view test. The
 * fixture builds a runtime with one camera object and fixes the screen at 1080 by 1920, which the
 * pixel numbers in the tests depend on. Screen and viewport points carry the depth ahead of the
 * camera as z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {
struct CameraTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& go = scene.CreateObject("Camera");
  Camera& camera = go.AddComponent<Camera>();
  void SetUp() override { Screen::SetSize(1080, 1920); }
  // The size is set through static calls, so it would carry over into later tests if it were not
  // put back.
  void TearDown() override { Screen::Reset(); }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(CameraTest, LooksAlongZWithScreenOriginBottomLeft) {
  // A point straight ahead is the screen centre; up and right stay up and right.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {540, 960, 10});
  Vector3 upRight = camera.WorldToScreenPoint({1, 1, 10});
  EXPECT_GT(upRight.x, 540);
  EXPECT_GT(upRight.y, 960);
  // The top edge of the view at distance d is d * tan(fov / 2) up.
  float top = 10 * std::tan(30 * Mathf::Deg2Rad);
  ExpectNear(camera.WorldToViewportPoint({0, top, 10}), {0.5f, 1.0f, 10});
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
  // With the camera off the origin and turned, a conversion that dropped the translation or the
  // rotation could not pass.
  go.transform().SetPosition({3, 5, -8});
  go.transform().SetRotation(Euler(20, -35, 0));
  struct Case {
    bool ortho;
    Vector3 screen;
  };
  for (Case c : {Case{false, {0, 0, 1}}, Case{false, {540, 960, 25}}, Case{false, {1079, 12, 300}},
                 Case{true, {200, 1700, 0}}, Case{true, {1080, 0, 40}}}) {
    camera.orthographic = c.ortho;
    Vector3 world = camera.ScreenToWorldPoint(c.screen);
    ExpectNear(camera.WorldToScreenPoint(world), c.screen, 2e-2f);
    // The ray through a screen point passes through that point's world position.
    Ray ray = camera.ScreenPointToRay(c.screen);
    // Parallel vectors have a zero cross product, so the check below holds only when the point
    // lies on the ray's line.
    Vector3 along = world - ray.origin;
    EXPECT_NEAR(glm::length(glm::cross(along, ray.direction)), 0.0f, 1e-2f);
  }
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithThePointConversions) {
  go.transform().SetPosition({1, 2, 3});
  go.transform().SetRotation(Euler(10, 40, 0));
  Vector3 world{4, 1, 20};
  Vector4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() * Vector4(world, 1);
  Vector3 vp = camera.WorldToViewportPoint(world);
  // Dividing by w gives -1 to 1 across the view; adding 1 and halving turns that into the
  // viewport's 0 to 1.
  EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, vp.x, 1e-4f);
  EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, vp.y, 1e-4f);
}

TEST_F(CameraTest, AFingerDragBecomesAWorldDistanceThroughAnOrthographicCamera) {
  camera.orthographic = true;
  camera.orthographicSize = 5;  // 10 world units over 1920 pixels
  TouchScreen touch;
  touch.Press(0, {500, 400});
  // Ending a frame between the press and the move leaves x = 500 as the previous position and 692
  // as the current one: 192 pixels, or 1 world unit.
  runtime.Step(0.02f);
  touch.Move(0, {692, 420});
  runtime.Step(0.02f);
  const Touch& t = touch.GetTouch(0);
  float dx = camera.ScreenToWorldPoint({t.position, 0}).x - camera.ScreenToWorldPoint({t.previousPosition(), 0}).x;
  EXPECT_NEAR(dx, 192.0f * 10.0f / 1920.0f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  go.SetTag("MainCamera");
  runtime.Step(0.02f);
  EXPECT_EQ(Camera::main(), &camera);
  // No frame runs after this, so the lookup has to drop the inactive camera at once.
  go.SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// The sensors' in-view test answers what the viewport point says, for points ahead, behind,
// on the camera plane and on the edges, through either lens.
TEST_F(CameraTest, InViewAgreesWithTheViewportPoint) {
  go.transform().SetPosition({2, 1, -4});
  go.transform().SetRotation(Euler(15, -25, 0));
  const float top = std::tan(30 * Mathf::Deg2Rad);
  // These are in the camera's own space. Through the perspective lens the half height at depth 10
  // is about 5.77 and the half width 5.77 * 0.5625, about 3.25, so x = 40 is outside. The 1e-8
  // depths sit just either side of the camera plane.
  std::vector<Vector3> local = {{0, 0, 10}, {0, 0, -10}, {0, 0, 0}, {0, 0, 1e-8f}, {0.3f, 0.2f, -1e-8f},
                                {0, top * 10, 10}, {0, top * 9.99f, 10}, {40, 0, 10}, {-3, -2, 5}, {1, 1, -3}};
  for (bool ortho : {false, true}) {
    camera.orthographic = ortho;
    const Camera::ViewportProjection view = camera.viewportProjection();
    for (const Vector3& l : local) {
      const Vector3 world = go.transform().TransformPoint(l);
      const Vector3 v = view.WorldToViewportPoint(world);
      // The comparisons are strict, so a point exactly on an edge or on the camera plane counts as
      // out of view.
      const bool expected = v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f;
      EXPECT_EQ(view.InView(world), expected) << (ortho ? "orthographic " : "perspective ") << l.x << "," << l.y
                                                << "," << l.z;
    }
  }
}

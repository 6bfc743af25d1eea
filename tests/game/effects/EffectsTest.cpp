/*
 * Runs effect components in small scenes and checks what they write to materials, gradients,
 * shared variables, transforms and renderers. The scene tests share a fixture that advances the
 * runtime in fixed steps, while gradient blending and the app icon are tested without a scene.
 * Components pick up their settings when they go live, on a frame or when a variable changes, so
 * the tests fill in the fields first and then step, switch the object on or write the variable.
 * Results are mostly read from the object written to, not only from the component that wrote it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/TempFolder.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/core/SharedVariables.h"
#include "game/effects/AuraParticle.h"
#include "game/effects/BlurMask.h"
#include "game/effects/GradentToAnimation.h"
#include "game/effects/ImageFilter.h"
#include "game/effects/MaterialColorPropertySetter.h"
#include "game/effects/MaterialFloatPropertySetter.h"
#include "game/effects/MotionHelpers.h"
#include "game/effects/PositionUpdater.h"
#include "game/effects/PropertySetters.h"
#include "game/effects/UtilGradient.h"
#include "game/services/AppIconService.h"

using namespace engine;
using namespace Orvn;

namespace {

// Advances time only through Runtime::Step, so tweens and spinners see the same time steps on
// every run.
struct EffectsTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Effects");
  // The screen size is global and one test changes it. Without the reset, later tests that expect
  // 1080 x 1920 would depend on the order of the run.
  ~EffectsTest() override { Screen::Reset(); }
  void Seconds(float s, float step = 0.02f) {
    // The small margin absorbs rounding in the sum. Fifty steps of 0.02 can add up to slightly
    // less than 1, and a fifty-first step would turn a 30 degree a second spinner by another 0.6
    // degrees, far outside the tolerance.
    for (float t = 0; t < s - 1e-4f; t += step) runtime.Step(step);
  }
};

void ExpectColor(const Color& actual, const Color& expected, float tolerance = 1e-4f) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

}  // namespace

// ---- full-screen passes: the values each pass sends ----

TEST_F(EffectsTest, ImageFilterSendsTheFilterValues) {
  // The first four fields go into the filter, the other five are what its material should then
  // hold.
  struct Case {
    int hue;
    float contrast, brightness, saturation;
    float cos, sin, contrastOut, brightnessOut, saturationOut;
  };
  // Hue is in degrees and is sent as its cosine and sine. Contrast and saturation are sent as 1
  // plus the setting, brightness as half of it: 0.5 gives 1.5, -1 gives 0, and 0.4 gives 0.2.
  const Case cases[] = {
      {0, 0, 0, 0, 1, 0, 1, 0, 1},                // neutral: the picture unchanged
      {90, 0.5f, 0.4f, -1, 0, 1, 1.5f, 0.2f, 0},  // a quarter turn of hue, grey
      {180, -1, -2, 0.25f, -1, 0, 0, -1, 1.25f},
  };
  GameObject& camera = scene.CreateObject("Camera");
  auto& f = camera.AddComponent<ImageFilter>();
  // Has to be set before the first frame, since that is when the material is made from it.
  f.Shader = ImageFilter::kShaderName;
  runtime.Step(0.02f);
  ASSERT_TRUE(f.material) << "made on the first frame";
  // One component serves all the cases with no frame in between, so each pass must read the fields
  // afresh.
  for (const Case& c : cases) {
    f.Hue = c.hue;
    f.Contrast = c.contrast;
    f.Brightness = c.brightness;
    f.Saturation = c.saturation;
    ASSERT_TRUE(f.OnRenderImage());
    const Material& m = *f.material;
    EXPECT_NEAR(m.GetFloat("_HueCos"), c.cos, 1e-6f) << c.hue;
    EXPECT_NEAR(m.GetFloat("_HueSin"), c.sin, 1e-6f) << c.hue;
    EXPECT_FLOAT_EQ(m.GetFloat("_Contrast"), c.contrastOut);
    EXPECT_FLOAT_EQ(m.GetFloat("_Brightness"), c.brightnessOut);
    EXPECT_FLOAT_EQ(m.GetFloat("_Saturation"), c.saturationOut);
    // 0.57735 is 1 / sqrt(3): the unit vector along the grey diagonal of the colour cube, about
    // which a hue turn leaves greys unchanged.
    ExpectColor(m.GetColorProperty("_HueVector"), {0.57735f, 0.57735f, 0.57735f, 0});
    // The size of one pixel as a share of the screen. These values are below 0.001, so the default
    // tolerance of 1e-4 would let clearly wrong ones pass.
    ExpectColor(m.GetColorProperty("_ScrRes"), {1.0f / 1080, 1.0f / 1920, 0, 0}, 1e-9f);
  }
}

TEST_F(EffectsTest, BlurMaskBlursAtHalfTheScreenAndSeesAResize) {
  GameObject& backdrop = scene.CreateObject("Backdrop");
  // The helper returns a blur that already has its shader; only the mask is chosen here.
  BlurMask& blur = BlurBehind(backdrop);
  blur.maskTexture = BlurMask::kVignetteMask;
  runtime.Step(0.02f);
  auto pass = blur.OnRenderImage();
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->width, 540);
  EXPECT_EQ(pass->height, 960);
  // The image is half size, but the sampling step is the blur amount over the full screen size: 2
  // / 1080 here with the amount left alone, 3 / 721 after the change below.
  ExpectColor(blur.material->GetColorProperty("_ScrRes"), {2.0f / 1080, 2.0f / 1920, 0, 0}, 1e-9f);
  EXPECT_EQ(blur.material->GetTexture("_BlurTex"), BlurMask::kTemporaryImage);
  EXPECT_EQ(blur.material->GetTexture("_MaskTex"), "Vignette");

  // The window was resized: the next pass reads the new size (integer halves).
  Screen::SetSize(721, 1281);
  blur.BlurAmount = 3;
  pass = blur.OnRenderImage();
  ASSERT_TRUE(pass);
  // Odd sizes round down: 721 / 2 is 360 and 1281 / 2 is 640.
  EXPECT_EQ(pass->width, 360);
  EXPECT_EQ(pass->height, 640);
  ExpectColor(blur.material->GetColorProperty("_ScrRes"), {3.0f / 721, 3.0f / 1281, 0, 0}, 1e-9f);
}

TEST_F(EffectsTest, PassesWithoutAShaderDrawNothing) {
  GameObject& camera = scene.CreateObject("Camera");
  auto& f = camera.AddComponent<ImageFilter>();
  auto& b = camera.AddComponent<BlurMask>();
  // Gives both components the first frame on which a material would be made, so a missing one is
  // due to the missing shader and not to an early check.
  runtime.Step(0.02f);
  EXPECT_FALSE(f.material);
  EXPECT_FALSE(f.OnRenderImage());
  EXPECT_FALSE(b.OnRenderImage());
}

// ---- gradient blending ----

TEST(UtilGradient, BlendsAtEveryKeyTimeOfBoth) {
  const Gradient a = Gradient::TwoColors({1, 0, 0, 1}, {0, 0, 1, 0});
  const Gradient b = Gradient::TwoColors({0, 1, 0, 0}, {1, 1, 1, 1});
  const Gradient g = Util::Gradient::Lerp(a, b, 0.25f);
  // Both gradients have keys at 0 and 1. A time they share is sampled once, so there are two keys
  // and not four.
  ASSERT_EQ(g.colorKeys().size(), 2u);
  ASSERT_EQ(g.alphaKeys().size(), 2u);
  EXPECT_EQ(g.colorKeys()[0].time, 0.0f);
  EXPECT_EQ(g.colorKeys()[1].time, 1.0f);
  // At time 0 this is three quarters of red plus one quarter of green. Alpha blends the same way:
  // 0.75 x 1 + 0.25 x 0 = 0.75.
  ExpectColor(g.colorKeys()[0].color, {0.75f, 0.25f, 0, 0.75f});
  ExpectColor(g.colorKeys()[1].color, {0.25f, 0.25f, 1, 0.25f});
  EXPECT_FLOAT_EQ(g.alphaKeys()[0].alpha, 0.75f);
  EXPECT_FLOAT_EQ(g.alphaKeys()[1].alpha, 0.25f);
  // The factor is clamped: past 1 is b itself, below 0 is a.
  ExpectColor(Util::Gradient::Lerp(a, b, 3.0f).Evaluate(0.0f), b.Evaluate(0.0f));
  ExpectColor(Util::Gradient::Lerp(a, b, -1.0f).Evaluate(1.0f), a.Evaluate(1.0f));
}

TEST(UtilGradient, FlagsChooseWhichKeyTimesAreSampled) {
  // a: colour keys at 0, 0.5, 1; alpha keys at 0 and 1. b: plain white.
  const Gradient a({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1.0f}}, {{1, 0}, {0, 1}});
  const Gradient b;
  struct Case {
    const char* name;
    Gradient g;
    size_t keys;
  };
  // Each sampled time yields both a colour key and an alpha key, so the two counts are equal.
  // Using a's colour times gives 0, 0.5 and 1; using only the alpha times gives 0 and 1.
  const Case cases[] = {
      {"both", Util::Gradient::Lerp(a, b, 0.5f), 3},
      {"no alpha", Util::Gradient::LerpNoAlpha(a, b, 0.5f), 3},
      {"no colour", Util::Gradient::LerpNoColor(a, b, 0.5f), 2},
      {"neither", Util::Gradient::Lerp(a, b, 0.5f, true, true), 1},  // nothing sampled: the plain gradient
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.g.colorKeys().size(), c.keys) << c.name;
    EXPECT_EQ(c.g.alphaKeys().size(), c.keys) << c.name;
  }
  // Without colour times the middle green is never sampled, but the colours are still blended.
  ExpectColor(cases[2].g.Evaluate(0.0f), {1, 0.5f, 0.5f, 1});
  // Halfway between the blended ends (1, 0.5, 0.5) and (0.5, 0.5, 1), with alpha halfway between 1
  // and 0.5. Had the green key been sampled, this would be (0.5, 1, 0.5).
  ExpectColor(cases[2].g.Evaluate(0.5f), {0.75f, 0.5f, 0.75f, 0.75f});
}

TEST(UtilGradient, KeysAreSortedBeforeTheResultIsEvaluated) {
  // b's middle key comes after a's last time in collection order: 0, 1, then 0.5.
  const Gradient a = Gradient::TwoColors({0, 0, 0, 1}, {1, 1, 1, 1});
  const Gradient b({{{0, 0, 0, 1}, 0.0f}, {{1, 0, 0, 1}, 0.5f}, {{1, 1, 1, 1}, 1.0f}}, {{1, 0}, {1, 1}});
  // A factor of 1 must reproduce b, so b itself gives the expected colours below, one on each side
  // of the key that was collected last.
  const Gradient g = Util::Gradient::Lerp(a, b, 1.0f);
  ASSERT_EQ(g.colorKeys().size(), 3u);
  EXPECT_EQ(g.colorKeys()[1].time, 0.5f);
  ExpectColor(g.Evaluate(0.25f), b.Evaluate(0.25f));
  ExpectColor(g.Evaluate(0.75f), b.Evaluate(0.75f));
}

TEST_F(EffectsTest, GradientAnimationsRunSideBySide) {
  GameObject& o = scene.CreateObject("Trail");
  auto& anim = o.AddComponent<GradentToAnimation>();
  anim.from = Gradient::TwoColors({1, 1, 1, 0}, {1, 1, 1, 0});
  anim.to = Gradient::TwoColors({1, 0, 0, 1}, {1, 0, 0, 0});
  anim.duration = 0.5f;
  int steps = 0;
  // Counts the changes of Current, which shows how many tweens are running at once.
  anim.onCurrentChanged.Add([&steps](const Gradient&) { ++steps; });
  anim.Play();
  Seconds(0.2f);
  const int alone = steps;
  anim.Play();  // does not stop the first
  Seconds(0.1f);
  // 0.1 seconds is about five steps. A single tween would add about five changes, so more than
  // five needs both.
  EXPECT_GT(steps - alone, 5) << "two tweens each set Current every step";
  // The second tween began at 0.2 and ends at 0.7. This runs to 0.9, when both are over and
  // Current rests on the target.
  Seconds(0.6f);
  ExpectColor(anim.Current().Evaluate(0.0f), {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(anim.Current().Evaluate(1.0f).a, 0.0f);
}

// ---- followers of shared variables ----

TEST_F(EffectsTest, ColorSetterFollowsItsVariable) {
  ColorVariable colour;
  colour.Value({0, 1, 0, 1});
  Material material("Glow");
  GameObject& o = scene.CreateObject("Glow");
  auto& setter = o.AddComponent<MaterialColorPropertySetter>();
  setter.material = &material;
  setter.colorPropertyName = "_TintColor";
  setter.targetValue = &colour;
  // The component was added to a live object before its fields were set. Switching it off and on
  // lets it go live again with the material and variable in place.
  o.SetActive(false);
  o.SetActive(true);
  ExpectColor(material.GetColorProperty("_TintColor"), {0, 1, 0, 1});  // once when enabled
  colour.Value({1, 0, 0, 1});
  ExpectColor(material.GetColorProperty("_TintColor"), {1, 0, 0, 1});
  o.SetActive(false);
  // Written while the setter is off, so the material must keep the red from before.
  colour.Value({0, 0, 1, 1});
  // A disabled setter stops listening.
  ExpectColor(material.GetColorProperty("_TintColor"), {1, 0, 0, 1});
}

TEST_F(EffectsTest, ANewColourStopsTheTweenAndGoesOnFromWhereItGot) {
  ColorVariable colour;
  Material material("Glow");
  // A tween starts from what the material holds, so the property needs a known colour first.
  material.SetColorProperty("_TintColor", {0, 0, 0, 1});
  GameObject& o = scene.CreateObject("Glow");
  o.SetActive(false);
  auto& setter = o.AddComponent<MaterialColorPropertySetter>();
  setter.material = &material;
  setter.colorPropertyName = "_TintColor";
  setter.animate = true;
  setter.animationDuration = 1.0f;
  setter.targetValue = &colour;
  // Same colour as the material, so going live brings no visible change and the tween to red is
  // the first that counts.
  colour.Value({0, 0, 0, 1});
  o.SetActive(true);
  colour.Value({1, 0, 0, 1});
  Seconds(0.5f);
  const Color reached = material.GetColorProperty("_TintColor");
  // A wide range, so the test asks only that the tween is under way and does not fix its easing.
  EXPECT_GT(reached.r, 0.3f);
  EXPECT_LT(reached.r, 0.95f);
  // The next change must arrive in mid-tween; after a finished one the checks below would prove
  // nothing.
  ASSERT_TRUE(setter.animation.IsActive());
  colour.Value({0, 0, 1, 1});
  runtime.Step(0.02f);
  const Color next = material.GetColorProperty("_TintColor");
  // Red had passed 0.3, so a restart from black would miss this tolerance by a wide margin.
  EXPECT_NEAR(next.r, reached.r, 0.1f) << "no jump back to where the first tween began";
  EXPECT_GT(next.b, 0.0f);
  // Longer than the full second the new tween takes, counted from the change to blue.
  Seconds(1.1f);
  ExpectColor(material.GetColorProperty("_TintColor"), {0, 0, 1, 1});
  EXPECT_FALSE(setter.animation.IsActive()) << "cleared when it completed";
}

TEST_F(EffectsTest, FloatSetterAddsItsOffsetAndTweensWhenAnimated) {
  FloatVariable strength;
  Material material("Glow");
  GameObject& o = scene.CreateObject("Glow");
  o.SetActive(false);
  auto& setter = o.AddComponent<MaterialFloatPropertySetter>();
  setter.material = &material;
  setter.colorPropertyName = "_Intensity";
  setter.targetValue = &strength;
  setter.targetValueOffset = 0.5f;
  o.SetActive(true);
  // Applied on going live: the variable's 0 plus the offset 0.5.
  EXPECT_FLOAT_EQ(setter.Value(), 0.5f);
  strength.Value(2.0f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Intensity"), 2.5f);
  // Turned on while the setter is live. The change to 2 above was written at once; the next one is
  // tweened.
  setter.animate = true;
  setter.animationDuration = 0.4f;
  strength.Value(0.0f);
  EXPECT_FLOAT_EQ(setter.Value(), 2.5f) << "the tween starts from the value the material holds";
  // Half of the 0.4 seconds, so the value must lie strictly between 2.5 and the new target 0 +
  // 0.5.
  Seconds(0.2f);
  EXPECT_LT(setter.Value(), 2.5f);
  EXPECT_GT(setter.Value(), 0.5f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(setter.Value(), 0.5f);
}

TEST_F(EffectsTest, PositionUpdaterWritesOnlyWhatMoved) {
  Vector3Variable position;
  FloatVariable x, y, z;
  int writes[3] = {};
  // One counter per axis, raised whenever that axis's variable notifies its listeners.
  x.AddListener(Callback<>([&] { ++writes[0]; }));
  y.AddListener(Callback<>([&] { ++writes[1]; }));
  z.AddListener(Callback<>([&] { ++writes[2]; }));
  GameObject& o = scene.CreateObject("Hero");
  auto& u = o.AddComponent<PositionUpdater>();
  u.positionToUpdate = BaseReference<Vector3>(position);
  u.positionX = BaseReference<float>(x);
  u.positionY = BaseReference<float>(y);
  u.positionZ = BaseReference<float>(z);
  o.transform().SetPosition({1, 0, 3});
  runtime.Step(0.02f);
  EXPECT_EQ(position.Value(), Vector3(1, 0, 3));
  EXPECT_EQ(writes[0], 1);
  EXPECT_EQ(writes[1], 0) << "y was 0 already";
  o.transform().SetPosition({1, 0, 4});
  runtime.Step(0.02f);
  EXPECT_EQ(z.Value(), 4.0f);
  // Only z moved in the second step, so x stays at one write and z reaches two. The combined
  // position is checked by value only.
  EXPECT_EQ((std::vector<int>{writes[0], writes[1], writes[2]}), (std::vector<int>{1, 0, 2}));
}

// ---- spinners ----

TEST_F(EffectsTest, SpinnersTurnBySpeedTimesTheTimeStep) {
  GameObject& axe = scene.CreateObject("Axe");
  axe.AddComponent<AxeRotate>().rotateSpeed = 3;  // 3 x 10 = 30 degrees a second
  GameObject& dax = scene.CreateObject("Dax");
  dax.AddComponent<DAX_Rotator>().AngularSpeed = 45;
  GameObject& xyz = scene.CreateObject("Xyz");
  auto& x = xyz.AddComponent<DAX_Rotator_XYZ>();
  x.ZAngularSpeed = 20;  // only z is on by default
  GameObject& simple = scene.CreateObject("Simple");
  // For an upright object the world's up and its own up are the same axis, and the two kinds of
  // spinner could not be told apart.
  simple.transform().SetRotation(Euler(0, 0, 90));  // lying on its side
  simple.AddComponent<SimpleRotator>();              // 10 a second about the world's up
  GameObject& own = scene.CreateObject("Own");
  own.transform().SetRotation(Euler(0, 0, 90));
  own.AddComponent<Rotator>().rotationSpeed = 10;  // about its own up, which now lies sideways
  Seconds(1.0f);
  EXPECT_NEAR(axe.transform().eulerAngles().z, 30.0f, 0.01f);
  EXPECT_NEAR(dax.transform().eulerAngles().z, 45.0f, 0.01f);
  EXPECT_NEAR(xyz.transform().eulerAngles().z, 20.0f, 0.01f);
  EXPECT_NEAR(xyz.transform().eulerAngles().x, 0.0f, 0.01f);
  const Vector3 simpleUp = simple.transform().rotation() * Vec3::up;
  const Vector3 ownUp = own.transform().rotation() * Vec3::up;
  EXPECT_NEAR(simpleUp.y, 0.0f, 1e-4f) << "turning about the world's up keeps it lying down";
  EXPECT_NEAR(glm::length(ownUp - Euler(0, 0, 90) * Vec3::up), 0.0f, 1e-4f) << "its own up stays put";
  // The tipped up vector has swept 10 degrees in the horizontal plane, which moves its tip by 2 x
  // sin(5 degrees), about 0.17.
  EXPECT_GT(glm::length(simpleUp - Euler(0, 0, 90) * Vec3::up), 0.1f);
}

TEST_F(EffectsTest, AxeRotateTakesTheProductInIntegers) {
  GameObject& o = scene.CreateObject("Axe");
  auto& axe = o.AddComponent<AxeRotate>();
  axe.rotateSpeed = 7;
  axe.multiplier = -2;  // -14 a second, whole degrees
  Seconds(0.5f);
  // -14 degrees a second for half a second is -7, which the Euler angles report as 353.
  EXPECT_NEAR(o.transform().eulerAngles().z, 360.0f - 7.0f, 0.01f);
}

TEST_F(EffectsTest, BillboardTurnsToItsTarget) {
  GameObject& target = scene.CreateObject("Camera");
  // Straight along +x from the sign at the origin, so facing the target means forward equals
  // right.
  target.transform().SetPosition({10, 0, 0});
  GameObject& o = scene.CreateObject("Sign");
  auto& b = o.AddComponent<BillboardLookAt>();
  runtime.Step(0.02f);  // no target: stays as it is
  EXPECT_NEAR(glm::length(o.transform().forward() - Vec3::forward), 0.0f, 1e-5f);
  b.Target = &target.transform();
  runtime.Step(0.02f);
  EXPECT_NEAR(glm::length(o.transform().forward() - Vec3::right), 0.0f, 1e-5f);
}

// ---- property setters ----

TEST_F(EffectsTest, SettersWorkOnlyWhileLiveAndWithATarget) {
  GameObject& o = scene.CreateObject("Setters");
  auto& image = o.AddComponent<Image>();
  image.color = {0.2f, 0.4f, 0.6f, 1};
  auto& imageSetter = o.AddComponent<ImageColorSetter>();
  imageSetter.renderer = &image;
  auto& trail = o.AddComponent<TrailRenderer>();
  auto& trailSetter = o.AddComponent<TrailColorSetter>();
  trailSetter.trailRenderer = &trail;
  Material glow("Glow");
  auto& mesh = o.AddComponent<MeshRenderer>();
  mesh.SetMaterial(&glow);
  auto& materialSetter = o.AddComponent<SetMaterial>();
  materialSetter.renderer = &mesh;
  auto& rendererColor = o.AddComponent<RendererMaterialPropertySetter>();
  rendererColor.renderer = &mesh;
  rendererColor.colorPropertyName = "_EmissionColor";
  auto& line = o.AddComponent<LineRenderer>();
  auto& lineSetter = o.AddComponent<LineRendererColorSetter>();
  lineSetter.lineRenderer = &line;

  const Gradient red = Gradient::TwoColors({1, 0, 0, 1}, {1, 0, 0, 0});
  // Returns the material itself, despite the name. It is read before the renderer colour is
  // written, because that write makes the renderer replace the shared material with a copy.
  EXPECT_EQ(materialSetter.Color(), &glow);
  imageSetter.Color({1, 1, 0, 1});
  trailSetter.Gradient(red);
  rendererColor.Color({0, 1, 1, 1});
  lineSetter.Gradient(red);
  EXPECT_EQ(line.colorGradient, red);
  ExpectColor(imageSetter.Color(), {1, 1, 0, 1});
  EXPECT_EQ(trail.colorGradient, red);
  ExpectColor(rendererColor.Color(), {0, 1, 1, 1});
  EXPECT_NE(mesh.material(), &glow) << "the renderer took a copy of its own";
  // The property is still missing on the shared material, so the fallback passed here comes back.
  // Other users of the material do not see the colour.
  ExpectColor(glow.GetColorProperty("_EmissionColor", {0, 0, 0, 0}), {0, 0, 0, 0});

  o.SetActive(false);  // not running: reads give the empty answers, writes do nothing
  // The empty answer for a colour is opaque black, not transparent.
  ExpectColor(imageSetter.Color(), {0, 0, 0, 1});
  EXPECT_EQ(trailSetter.Gradient(), Gradient());
  EXPECT_EQ(lineSetter.Gradient(), Gradient());
  EXPECT_EQ(materialSetter.Color(), nullptr);
  ExpectColor(rendererColor.Color(), {0, 0, 0, 1});
  imageSetter.Color({0, 0, 0, 0});
  trailSetter.Gradient(Gradient());
  // Read from the image and trail directly, since the setters would give their empty answers and
  // hide a write that got through.
  EXPECT_EQ(image.color, Color(1, 1, 0, 1));
  EXPECT_EQ(trail.colorGradient, red);

  o.SetActive(true);
  // Live again, so only the index past the end can cause the empty answer.
  rendererColor.materialIndex = 1;  // a renderer has one material
  ExpectColor(rendererColor.Color(), {0, 0, 0, 1});
  // A missing target is answered in the same way as a setter that is not running.
  imageSetter.renderer = nullptr;
  ExpectColor(imageSetter.Color(), {0, 0, 0, 1});
}

TEST_F(EffectsTest, RawImageTextureIsFoundOnItsObjectAndSetEvenWhenIdle) {
  GameObject& o = scene.CreateObject("Picture");
  auto& raw = o.AddComponent<RawImage>();
  // No image is assigned; the setter finds the one on its own object.
  auto& setter = o.AddComponent<Texture2dToRawImage>();
  // Unlike the setters in the test above, this one must read and write while its object is off.
  o.SetActive(false);
  EXPECT_EQ(setter.Texture(), "");
  setter.Texture("Skates_Common_IceSkate_01");
  EXPECT_EQ(raw.texture, "Skates_Common_IceSkate_01");
  EXPECT_EQ(setter.Texture(), "Skates_Common_IceSkate_01");
  GameObject& bare = scene.CreateObject("Bare");
  auto& none = bare.AddComponent<Texture2dToRawImage>();
  none.Texture("x");  // no image anywhere: nothing to set
  EXPECT_EQ(none.Texture(), "");
}

TEST_F(EffectsTest, ParticleSettersFindTheSystemOnTheirObject) {
  GameObject& o = scene.CreateObject("Sparks");
  auto& ps = o.AddComponent<ParticleSystem>();
  Material sparks("Sparks");
  ps.material = &sparks;
  // Neither particle setter is given a system; both have to find the one beside them.
  auto& colour = o.AddComponent<ParticleMaterialPropertySetter>();
  colour.colorPropertyName = "_TintColor";
  auto& swap = o.AddComponent<ParticleMaterialSetter>();
  colour.Color({0.5f, 0.5f, 1, 1});
  // The colour lands in the assigned material itself, whereas the mesh renderer above took a copy
  // first.
  ExpectColor(sparks.GetColorProperty("_TintColor"), {0.5f, 0.5f, 1, 1});
  EXPECT_EQ(swap.Material(), &sparks);
  Material other("Other");
  // Replaces which material the system points to and leaves the old one as it is.
  swap.Material(&other);
  EXPECT_EQ(ps.material, &other);
}

TEST_F(EffectsTest, AuraPlaysInItsColourWithTheSystemsBelow) {
  GameObject& root = scene.CreateObject("Aura");
  auto& rootPs = root.AddComponent<ParticleSystem>();
  GameObject& child = scene.CreateObject("Ring", &root.transform());
  auto& ring = child.AddComponent<ParticleSystem>();
  // Has no parent in common with the aura, so playing the aura must not reach it.
  GameObject& other = scene.CreateObject("Elsewhere");
  auto& elsewhere = other.AddComponent<ParticleSystem>();
  // All stopped first, so that emission seen afterwards can only come from Play.
  for (ParticleSystem* p : {&rootPs, &ring, &elsewhere}) p->emitting = false;
  auto& aura = root.AddComponent<AuraParticle>();
  aura.rootParticle = &rootPs;
  // The colour goes to this system, while playing starts at rootParticle and reaches the systems
  // below it.
  aura.auraParticle = &ring;
  aura.Play({0.2f, 1, 0.4f, 1});
  ExpectColor(ring.startColor, {0.2f, 1, 0.4f, 1});
  EXPECT_TRUE(rootPs.emitting);
  EXPECT_TRUE(ring.emitting);
  EXPECT_FALSE(elsewhere.emitting);
}

// ---- the app's icon ----

TEST(AppIconService, KeepsTheChosenIconInTheDataFolder) {
  engine::testing_support::TempFolder folder;
  const auto file = folder.Path() / AppIconService::kFile;
  // One instance serves the whole process, so what this test sets would outlast it without the
  // Reset at the end.
  AppIconService& icons = AppIconService::Instance();
  icons.UseFile(file);
  // The file does not exist yet, which counts as no choice made.
  EXPECT_EQ(icons.CurrentIconName(), "Default");
  EXPECT_TRUE(icons.SetAlternateIconName("Night"));
  icons.UseFile(file);  // the next start reads it back
  EXPECT_EQ(icons.CurrentIconName(), "Night");
  // Refused names are the empty one, one with path characters, one with a space and one of 38
  // characters.
  for (const char* bad : {"", "../x", "two words", "a-name-far-too-long-to-be-an-icon-name"})
    EXPECT_FALSE(icons.SetAlternateIconName(bad)) << bad;
  // Read again from disk, so the check covers the stored name as well as the one in memory.
  icons.UseFile(file);
  EXPECT_EQ(icons.CurrentIconName(), "Night") << "a refused name changes nothing";
  // Content that is not a usable name falls back to the default icon, and the earlier choice of
  // Night does not linger in memory.
  engine::testing_support::TempFolder::WriteText(file, "no good\n");
  icons.UseFile(file);
  EXPECT_EQ(icons.CurrentIconName(), "Default");
  icons.Reset();
}

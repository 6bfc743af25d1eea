/*
 * Turns a look into a prefab whose callback assembles primitive shapes under the root object it is
 * given. The body is a tree of joints, so each child bone moves with its parent, while hair, eyes
 * and extra parts are tagged pieces hung on those joints. Materials come from the shared library
 * under names made from the look's name and are repainted on every build. Bones and the boot must
 * exist before the look's parts are attached, because those are found by object name. Last, the
 * root gets a representation component holding pointers to what was built.
 */
#include "game/hero/look/HeroBodyBuilder.h"

#include <algorithm>

#include "engine/animation/Ragdoll.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/effects/GradentToAnimation.h"
#include "game/effects/PropertySetters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/hero/look/BodyPoseDriver.h"
#include "game/hero/look/CharacterRepresentation.h"
#include "game/hero/look/RollerSkateRepresentation.h"

namespace Orvn {

using namespace engine;

namespace {

// Colour and emission are written on every call, so the last caller to use a name decides how
// everything sharing that material looks. Leaving out the emission resets it to 0.
Material& Paint(const std::string& name, const Color& c, float emission = 0.0f) {
  Material& m = MaterialLibrary::Instance().Get(name);
  m.SetColor(c);
  m.emission = emission;
  return m;
}

// A bone whose limb hangs down from it (length along -y) or sits on it.
GameObject& Bone(GameObject& parent, const char* name, Vector3 localPos, PrimitiveShape shape, Vector3 size,
                 Vector3 offset, Material& m) {
  // The object's origin is the joint and only the renderer is offset, so turning the bone swings
  // the limb about its end. An upper arm's shape is centred at -0.3, half-way to the forearm joint
  // at -0.6.
  GameObject& b = parent.scene().CreateObject(name, &parent.transform());
  b.transform().SetLocalPosition(localPos);
  auto& r = b.AddComponent<MeshRenderer>(shape, &m);
  r.size = size;
  r.offset = offset;
  return b;
}

// Unlike a bone, a piece is placed by its transform, with no renderer offset. The turn goes to the
// renderer alone, so the object's own axes stay aligned with its parent's.
void Piece(GameObject& parent, const char* name, PrimitiveShape shape, Vector3 pos, Vector3 size, Material& m,
           Vector3 turn = Vector3(0.0f)) {
  GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.SetTag(Ragdoll::kAttachedTag);  // stays on its bone when the body falls apart
  o.transform().SetLocalPosition(pos);
  auto& r = o.AddComponent<MeshRenderer>(shape, &m);
  r.size = size;
  r.localTurn = Euler(turn);
}

// The hair on the head bone (whose sphere is 0.42 wide, centred 0.24 up), scaled with the head.
void Hair(GameObject& head, HairStyle style, float s, Material& hair) {
  // Positions and sizes share the head's scale, so hair keeps its fit: at scale 1.5 a height of
  // 0.4 becomes 0.6. Angles need no scaling.
  auto at = [s](float x, float y, float z) { return Vector3(x, y, z) * s; };
  auto cap = [&] {
    Piece(head, "Hair", PrimitiveShape::Sphere, at(0, 0.35f, -0.03f), at(0.46f, 0.28f, 0.46f), hair);
    // A fringe over the forehead, so the hair reads from the front too.
    Piece(head, "Fringe", PrimitiveShape::Box, at(0, 0.41f, 0.12f), at(0.32f, 0.07f, 0.12f), hair, {-20, 0, 0});
  };
  // The back of the head is hair, so the run camera behind the hero reads which way it faces.
  auto back = [&](float height) {
    // The centre sinks by half of any height beyond 0.4, which keeps the top edge at 0.44 and lets
    // only the lower edge move. Height 0.5 gives centre 0.19 and bottom -0.06; height 0.3 gives
    // centre 0.29 and bottom 0.14.
    Piece(head, "HairBack", PrimitiveShape::Sphere, at(0, 0.24f - (height - 0.4f) * 0.5f, -0.07f),
          at(0.43f, height, 0.34f), hair);
  };
  switch (style) {
    case HairStyle::Short: cap(); back(0.4f); break;
    case HairStyle::Bald: break;
    case HairStyle::Long:
      cap(); back(0.4f);
      Piece(head, "HairLong", PrimitiveShape::Box, at(0, -0.05f, -0.16f), at(0.44f, 0.55f, 0.12f), hair);
      for (float side : {-1.0f, 1.0f})
        Piece(head, "HairSide", PrimitiveShape::Box, at(side * 0.2f, 0.12f, -0.03f), at(0.07f, 0.42f, 0.3f), hair);
      break;
    case HairStyle::Bob:
      cap(); back(0.5f);
      Piece(head, "HairSides", PrimitiveShape::Box, at(0, 0.14f, -0.03f), at(0.5f, 0.24f, 0.36f), hair);
      break;
    case HairStyle::Ponytail:
      cap(); back(0.4f);
      Piece(head, "Ponytail", PrimitiveShape::Capsule, at(0, 0.16f, -0.3f), at(0.13f, 0.24f, 0.13f), hair, {25, 0, 0});
      break;
    case HairStyle::Bun:
      cap(); back(0.4f);
      Piece(head, "Bun", PrimitiveShape::Sphere, at(0, 0.5f, -0.1f), at(0.2f, 0.2f, 0.2f), hair);
      break;
    case HairStyle::Spiky:
      cap(); back(0.4f);
      for (int i = 0; i < 5; ++i) {
        // The angle runs -40, -20, 0, 20, 40 while x runs from -0.08 to 0.08. Multiplied by -0.6
        // it gives rolls of 24, 12, 0, -12 and -24 degrees, so the spikes fan out from an upright
        // middle one.
        const float a = -40.0f + 20.0f * static_cast<float>(i);
        Piece(head, "Spike", PrimitiveShape::Pyramid, at(0.04f * static_cast<float>(i - 2), 0.48f, -0.04f),
              at(0.12f, 0.2f, 0.12f), hair, {0, 0, -a * 0.6f});
      }
      break;
    case HairStyle::Mohawk:
      // There is no cap here, so the scalp beside the crest stays skin coloured.
      back(0.3f);
      Piece(head, "Mohawk", PrimitiveShape::Box, at(0, 0.45f, -0.04f), at(0.07f, 0.2f, 0.46f), hair);
      break;
    case HairStyle::Pigtails:
      cap(); back(0.4f);
      for (float side : {-1.0f, 1.0f})
        Piece(head, "Pigtail", PrimitiveShape::Capsule, at(side * 0.27f, 0.18f, -0.08f), at(0.11f, 0.2f, 0.11f), hair,
              {0, 0, side * 30.0f});
      break;
    case HairStyle::Afro:
      // One sphere larger than the head in every direction stands in for both the cap and the
      // back.
      Piece(head, "Afro", PrimitiveShape::Sphere, at(0, 0.32f, -0.06f), at(0.62f, 0.5f, 0.58f), hair);
      break;
  }
}

}  // namespace

// The callback captures the look by value, so the prefab does not depend on the caller's object
// staying alive.
Prefab HeroBodyBuilder::BodyPrefab(const BodyLook& look) {
  return Prefab{"Hero " + look.name, [look](GameObject& root) {
    const std::string prefix = "Hero/" + look.name;
    Material& skin = Paint(prefix + "/Skin", look.skin);
    Material& top = Paint(prefix + "/Top", look.top);
    Material& bottom = Paint(prefix + "/Bottom", look.bottom);
    Material& hair = Paint(prefix + "/Hair", look.hair);
    // When unset, this is a reference to the skin material itself; no separate sleeve material is
    // fetched. The calves fall back to the bottom material in the same way.
    Material& forearms = look.sleeves ? Paint(prefix + "/Sleeves", *look.sleeves) : skin;
    Material& calves = look.calves ? Paint(prefix + "/Calves", *look.calves) : bottom;
    // Build scales widths and depths but not lengths, so the joints keep their heights. A build of
    // 2 is held to 1.6, which makes the hips 0.8 wide.
    const float w = std::clamp(look.build, 0.6f, 1.6f);
    const float h = std::clamp(look.headSize, 0.6f, 1.8f);
    Scene& scene = root.scene();
    GameObject& model = scene.CreateObject("Model", &root.transform());
    auto& animator = model.AddComponent<Animator>();
    // The hip height carries the whole leg chain: 2.45 - 0.1 - 1.0 - 1.0 puts the foot joint 0.35
    // above the model's origin. Changing one of these lengths moves the feet relative to the
    // skates.
    GameObject& hips = Bone(model, "Hips", {0, 2.45f, 0}, PrimitiveShape::Box, {0.5f * w, 0.3f, 0.3f * w}, {0, 0, 0},
                            bottom);
    GameObject& spine = Bone(hips, "Spine", {0, 0.15f, 0}, PrimitiveShape::Capsule, {0.55f * w, 0.45f, 0.35f * w},
                             {0, 0.45f, 0}, top);
    // The band is slightly wider and deeper than the torso at any build, 0.57 against 0.55 across,
    // so it isn't buried in the capsule.
    if (look.stripe)
      Piece(spine, "Stripe", PrimitiveShape::Box, {0, 0.55f, 0}, {0.57f * w, 0.12f, 0.37f * w},
            Paint(prefix + "/Stripe", *look.stripe));
    // Size and offset scale together, so a bigger head grows upwards from the neck joint: its
    // underside is at 0.24 - 0.23 = 0.01 times the scale.
    GameObject& head = Bone(spine, "Head", {0, 1.0f, 0}, PrimitiveShape::Sphere, Vector3(0.42f, 0.46f, 0.42f) * h,
                            Vector3(0, 0.24f, 0) * h, skin);
    Hair(head, look.hairStyle, h, hair);
    Material& eyes = Paint(prefix + "/Eyes", look.eyes, look.eyeGlow);
    // The eyes sit at positive z, which makes +z the direction the body faces.
    for (float side : {-1.0f, 1.0f})
      Piece(head, "Eye", PrimitiveShape::Sphere, Vector3(side * 0.075f, 0.27f, 0.18f) * h, Vector3(0.06f, 0.07f, 0.05f) * h,
            eyes);
    // Builds one arm and returns both bones, since the pose driver needs them. The side is -1 for
    // left and 1 for right, and the shoulder moves out with the build to stay beside the torso.
    auto arm = [&](const char* upper, const char* fore, float side) {
      GameObject& u = Bone(spine, upper, {side * 0.32f * w, 0.8f, 0}, PrimitiveShape::Capsule,
                           {0.16f * w, 0.3f, 0.16f * w}, {0, -0.3f, 0}, top);
      GameObject& f = Bone(u, fore, {0, -0.6f, 0}, PrimitiveShape::Capsule, {0.14f * w, 0.28f, 0.14f * w},
                           {0, -0.28f, 0}, forearms);
      return std::pair<GameObject*, GameObject*>{&u, &f};
    };
    auto [lu, lf] = arm("LeftUpperArm", "LeftForearm", -1.0f);
    auto [ru, rf] = arm("RightUpperArm", "RightForearm", 1.0f);
    auto leg = [&](const char* thigh, const char* calf, const char* foot, float side) {
      // The thigh's sideways position ignores the build, so the feet stay the same distance apart
      // under a wide or narrow body.
      GameObject& t = Bone(hips, thigh, {side * 0.18f, -0.1f, 0}, PrimitiveShape::Capsule, {0.22f * w, 0.5f, 0.22f * w},
                           {0, -0.5f, 0}, bottom);
      GameObject& c = Bone(t, calf, {0, -1.0f, 0}, PrimitiveShape::Capsule, {0.18f * w, 0.5f, 0.18f * w},
                           {0, -0.5f, 0}, calves);
      Bone(c, foot, {0, -1.0f, 0}, PrimitiveShape::Box, {0.2f, 0.12f, 0.35f}, {0, 0, 0.08f}, calves);  // socks, in the boot
    };
    leg("LeftThigh", "LeftCalf", "LeftFoot", -1.0f);
    leg("RightThigh", "RightCalf", "RightFoot", 1.0f);
    // Parts look up bones by name and are skipped when none matches, so this has to follow the
    // creation of every bone. An empty bone name means the model here, not the prefab's root.
    AttachLookParts(model, look.parts, prefix);

    // The driver receives the trunk, head and arm joints; the leg joints are not handed to it
    // here.
    auto& pose = model.AddComponent<BodyPoseDriver>();
    pose.animator = &animator;
    pose.hips = &hips.transform();
    pose.spine = &spine.transform();
    pose.head = &head.transform();
    pose.leftUpperArm = &lu->transform();
    pose.rightUpperArm = &ru->transform();
    pose.leftForearm = &lf->transform();
    pose.rightForearm = &rf->transform();

    // This goes on the prefab's root, while the animator it points to lives on the model child.
    auto& rep = root.AddComponent<CharacterRepresentation>();
    rep.animator = &animator;
  }};
}

// Boot, wheels, frame, mask and trail are all placed in the skate's own space, with the ground at
// y = 0 and the toe towards +z.
Prefab HeroBodyBuilder::SkatePrefab(const SkateLook& look) {
  return Prefab{"Skates " + look.name, [look](GameObject& root) {
    const std::string prefix = "Skate/" + look.name;
    Material& boot = Paint(prefix + "/Boot", look.boot);
    Material& wheels = Paint(prefix + "/Wheels", look.wheels, look.wheelGlow);
    Material& wheels2 = look.wheels2 ? Paint(prefix + "/Wheels2", *look.wheels2, look.wheelGlow) : wheels;
    // For a blade or hover skate this material colours the blade or the pad. Hover skates make it
    // glow whatever the wheel glow is.
    Material& frame = Paint(prefix + "/Frame", look.frame.value_or(Color{0.25f, 0.26f, 0.3f, 1}),
                            look.style == SkateStyle::Hover ? 0.6f : 0.0f);
    Scene& scene = root.scene();
    const float bh = std::clamp(look.bootHeight, 0.5f, 2.0f);
    GameObject& shell = scene.CreateObject("Boot", &root.transform());
    // The boot's top, where the cuff sits; a shaft comes up round the heel of the foot.
    const float top = 0.15f + (look.bootShape == BootShape::Block ? 0.4f : 0.5f) * bh;
    const float cuffZ = look.bootShape == BootShape::Block ? -0.22f : -0.25f;
    if (look.bootShape == BootShape::Block) {
      auto& b = shell.AddComponent<MeshRenderer>(PrimitiveShape::Box, &boot);
      b.size = {0.34f, 0.4f * bh, 0.8f};
      // The centre rises by half of the box's height, which keeps the sole at 0.15 for any boot
      // height.
      b.offset = {0, 0.15f + 0.2f * bh, -0.05f};
    } else {
      // The foot keeps its height, from 0.15 to 0.37; only the shaft behind it grows with the boot
      // height.
      auto& foot = shell.AddComponent<MeshRenderer>(PrimitiveShape::Box, &boot);
      foot.size = {0.34f, 0.22f, 0.8f};
      foot.offset = {0, 0.26f, -0.05f};
      Piece(shell, "Shaft", PrimitiveShape::Box, {0, 0.15f + 0.25f * bh, -0.25f}, {0.34f, 0.5f * bh, 0.46f}, boot);
    }
    // The cuff's upper face is level with the boot's top, and it is 0.03 wider and deeper than the
    // shaft so that it shows around it.
    if (look.cuff)
      Piece(shell, "Cuff", PrimitiveShape::Box, {0, top - 0.05f, cuffZ}, {0.37f, 0.1f, 0.49f},
            Paint(prefix + "/Cuff", *look.cuff));
    if (look.toe)
      Piece(shell, "Toe", PrimitiveShape::Box, {0, 0.26f, 0.3f}, {0.36f, 0.24f, 0.18f}, Paint(prefix + "/Toe", *look.toe));

    // At least one wheel is kept, so the spacing below only has to treat a count of one specially.
    const int count = std::clamp(look.wheelCount, 1, 6);
    const float r = 0.16f * std::clamp(look.wheelSize, 0.5f, 2.0f);
    auto wheel = [&](float x, float z, Material& m) {
      GameObject& o = scene.CreateObject("Wheel", &root.transform());
      auto& w = o.AddComponent<MeshRenderer>(PrimitiveShape::Cylinder, &m);
      w.size = {r, 0.04f, r};
      w.localTurn = Euler(0, 0, 90);
      // Raising the centre by half the wheel's size rests it on y = 0 at any size: the default
      // 0.16 puts the centre at 0.08. The quarter turn about z lays the axle across the skate.
      o.transform().SetLocalPosition({x, r * 0.5f, z});
    };
    switch (look.style) {
      case SkateStyle::Inline: {
        for (int i = 0; i < count; ++i) {
          // A single wheel goes in the middle, which also avoids dividing by count - 1 = 0. Four
          // wheels land at -0.33, -0.11, 0.11 and 0.33.
          const float z = count == 1 ? -0.05f : -0.33f + 0.66f * static_cast<float>(i) / static_cast<float>(count - 1);
          wheel(0, z, i % 2 ? wheels2 : wheels);
        }
        // An inline skate gets a frame only when the look names a colour; the other styles build
        // theirs with the grey fallback.
        if (look.frame) Piece(root, "Frame", PrimitiveShape::Box, {0, r * 0.5f + 0.02f, -0.05f}, {0.06f, 0.1f, 0.72f}, frame);
        break;
      }
      case SkateStyle::Quad:
        Piece(root, "Frame", PrimitiveShape::Box, {0, r * 0.5f + 0.04f, -0.05f}, {0.3f, 0.06f, 0.7f}, frame);
        for (int i = 0; i < count; ++i) {
          // The count is per side, so 4 makes eight wheels. The row ends at 0.23 instead of 0.33,
          // and both wheels of a pair share one colour.
          const float z = count == 1 ? -0.05f : -0.33f + 0.56f * static_cast<float>(i) / static_cast<float>(count - 1);
          wheel(-0.19f, z, i % 2 ? wheels2 : wheels);
          wheel(0.19f, z, i % 2 ? wheels2 : wheels);
        }
        break;
      case SkateStyle::Blade:
        // A blade has no wheels, so the wheel count and size have no effect and the wheel material
        // colours the mount.
        Piece(root, "Blade", PrimitiveShape::Box, {0, 0.06f, -0.05f}, {0.03f, 0.12f, 0.9f}, frame);
        Piece(root, "BladeMount", PrimitiveShape::Box, {0, 0.13f, -0.05f}, {0.1f, 0.05f, 0.7f}, wheels);
        break;
      case SkateStyle::Hover:
        Piece(root, "HoverPad", PrimitiveShape::Cylinder, {0, 0.07f, -0.05f}, {0.42f, 0.05f, 0.85f}, frame);
        // The glow takes the wheel colour at full emission through its own material, leaving the
        // wheel material as it was.
        Piece(root, "HoverGlow", PrimitiveShape::Cylinder, {0, 0.02f, -0.05f}, {0.3f, 0.02f, 0.6f},
              Paint(prefix + "/Glow", look.wheels, 1.0f));
        break;
    }
    AttachLookParts(root, look.parts, prefix);

    // The boot's inside, up to its top: the body's foot and ankle within it are hidden, so
    // no part of the foot shows through the shell or above the cuff's opening.
    GameObject& mask = scene.CreateObject("DepthMask", &root.transform());
    // All skates share this one material, whatever their look. Drawing depth without colour makes
    // it hide what lies behind it while staying unseen.
    Material& hidden = MaterialLibrary::Instance().Get("Skates/DepthMask");
    hidden.depthOnly = true;
    auto& inside = mask.AddComponent<MeshRenderer>(PrimitiveShape::Box, &hidden);
    // The box runs from 0.16 to the boot's top and is narrower than the shell, so it stays within
    // it. For a high boot of height 1 it is 0.49 tall, centred at 0.405.
    inside.size = {0.3f, top - 0.16f, 0.42f};
    inside.castShadows = false;
    mask.transform().SetLocalPosition({0, 0.16f + (top - 0.16f) * 0.5f, cuffZ});
    GameObject& trailObject = scene.CreateObject("Trail", &root.transform());
    trailObject.transform().SetLocalPosition({0, 0.08f, -0.45f});
    auto& trail = trailObject.AddComponent<TrailRenderer>();
    // Only the alpha differs between the two ends, so the trail thins out without shifting in hue.
    const Gradient lit = Gradient::TwoColors(look.trail, {look.trail.r, look.trail.g, look.trail.b, 0.0f});
    trail.colorGradient = lit;
    // A trail that starts again fades in from clear instead of popping on.
    auto& setter = trailObject.AddComponent<TrailColorSetter>();
    setter.trailRenderer = &trail;
    auto& fade = trailObject.AddComponent<GradentToAnimation>();
    fade.from = Gradient::TwoColors({look.trail.r, look.trail.g, look.trail.b, 0.0f},
                                    {look.trail.r, look.trail.g, look.trail.b, 0.0f});
    fade.to = lit;
    fade.duration = 0.35f;
    engine::Ref<TrailColorSetter> target(&setter);
    // The fade only reports gradients; this link passes each one to the setter, which is tied to
    // the trail renderer.
    fade.onCurrentChanged.Add(setter, [target](const Gradient& g) { target->Gradient(g); });
    // Sparkles off the wheels in their colour, while the trail lays.
    auto& sparkles = trailObject.AddComponent<ParticleSystem>();
    // Nothing is emitted until this is switched on; the representation is given the pointer below.
    sparkles.emitting = false;
    sparkles.rate = 22.0f;
    sparkles.lifetime = 0.35f;
    sparkles.speed = 1.8f;
    sparkles.spread = 1.4f;
    sparkles.gravity = {0, -7.0f, 0};
    sparkles.size = 0.07f;
    sparkles.colorOverLifetime =
        Gradient::TwoColors({look.wheels.r, look.wheels.g, look.wheels.b, 1.0f}, {1, 1, 1, 0.0f});
    auto& rep = root.AddComponent<RollerSkateRepresentation>();
    rep.trail = &trail;
    rep.sparkles = &sparkles;
    rep.trailFade = &fade;
    rep.depthMask = &mask.transform();
  }};
}

}  // namespace Orvn

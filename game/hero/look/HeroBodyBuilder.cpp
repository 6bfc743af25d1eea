#include "game/hero/look/HeroBodyBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/hero/look/BodyPoseDriver.h"
#include "game/hero/look/CharacterRepresentation.h"
#include "game/hero/look/RollerSkateRepresentation.h"

namespace Orvn {

using namespace engine;

namespace {

Material& Paint(const std::string& name, const Color& c) {
  Material& m = MaterialLibrary::Instance().Get(name);
  m.SetColor(c);
  return m;
}

// A bone whose limb hangs down from it (length along -y) or sits on it.
GameObject& Bone(GameObject& parent, const char* name, Vector3 localPos, PrimitiveShape shape, Vector3 size,
                 Vector3 offset, Material& m) {
  GameObject& b = parent.scene().CreateObject(name, &parent.transform());
  b.transform().SetLocalPosition(localPos);
  auto& r = b.AddComponent<MeshRenderer>(shape, &m);
  r.size = size;
  r.offset = offset;
  return b;
}

}  // namespace

Prefab HeroBodyBuilder::BodyPrefab(const BodyLook& look) {
  return Prefab{"Hero " + look.name, [look](GameObject& root) {
    Material& skin = Paint("Hero/" + look.name + "/Skin", look.skin);
    Material& top = Paint("Hero/" + look.name + "/Top", look.top);
    Material& bottom = Paint("Hero/" + look.name + "/Bottom", look.bottom);
    Material& hair = Paint("Hero/" + look.name + "/Hair", look.hair);
    Scene& scene = root.scene();
    GameObject& model = scene.CreateObject("Model", &root.transform());
    auto& animator = model.AddComponent<Animator>();
    GameObject& hips = Bone(model, "Hips", {0, 2.45f, 0}, PrimitiveShape::Box, {0.5f, 0.3f, 0.3f}, {0, 0, 0}, bottom);
    GameObject& spine = Bone(hips, "Spine", {0, 0.15f, 0}, PrimitiveShape::Capsule, {0.55f, 0.45f, 0.35f},
                             {0, 0.45f, 0}, top);
    GameObject& head = Bone(spine, "Head", {0, 1.0f, 0}, PrimitiveShape::Sphere, {0.42f, 0.46f, 0.42f},
                            {0, 0.24f, 0}, skin);
    Bone(head, "Hair", {0, 0.33f, -0.04f}, PrimitiveShape::Sphere, {0.44f, 0.25f, 0.44f}, {0, 0, 0}, hair);
    // The back of the head is hair, so the run camera behind the hero reads which way it faces.
    Bone(head, "HairBack", {0, 0.24f, -0.07f}, PrimitiveShape::Sphere, {0.43f, 0.4f, 0.34f}, {0, 0, 0}, hair);
    auto arm = [&](const char* upper, const char* fore, float side) {
      GameObject& u = Bone(spine, upper, {side * 0.32f, 0.8f, 0}, PrimitiveShape::Capsule, {0.16f, 0.3f, 0.16f},
                           {0, -0.3f, 0}, top);
      GameObject& f = Bone(u, fore, {0, -0.6f, 0}, PrimitiveShape::Capsule, {0.14f, 0.28f, 0.14f},
                           {0, -0.28f, 0}, skin);
      return std::pair<GameObject*, GameObject*>{&u, &f};
    };
    auto [lu, lf] = arm("LeftUpperArm", "LeftForearm", -1.0f);
    auto [ru, rf] = arm("RightUpperArm", "RightForearm", 1.0f);
    auto leg = [&](const char* thigh, const char* calf, const char* foot, float side) {
      GameObject& t = Bone(hips, thigh, {side * 0.18f, -0.1f, 0}, PrimitiveShape::Capsule, {0.22f, 0.5f, 0.22f},
                           {0, -0.5f, 0}, bottom);
      GameObject& c = Bone(t, calf, {0, -1.0f, 0}, PrimitiveShape::Capsule, {0.18f, 0.5f, 0.18f}, {0, -0.5f, 0},
                           bottom);
      Bone(c, foot, {0, -1.0f, 0}, PrimitiveShape::Box, {0.2f, 0.12f, 0.35f}, {0, 0, 0.08f}, skin);
    };
    leg("LeftThigh", "LeftCalf", "LeftFoot", -1.0f);
    leg("RightThigh", "RightCalf", "RightFoot", 1.0f);

    auto& pose = model.AddComponent<BodyPoseDriver>();
    pose.animator = &animator;
    pose.hips = &hips.transform();
    pose.spine = &spine.transform();
    pose.head = &head.transform();
    pose.leftUpperArm = &lu->transform();
    pose.rightUpperArm = &ru->transform();
    pose.leftForearm = &lf->transform();
    pose.rightForearm = &rf->transform();

    auto& rep = root.AddComponent<CharacterRepresentation>();
    rep.animator = &animator;
  }};
}

Prefab HeroBodyBuilder::SkatePrefab(const SkateLook& look) {
  return Prefab{"Skates " + look.name, [look](GameObject& root) {
    Material& boot = Paint("Skate/" + look.name + "/Boot", look.boot);
    Material& wheels = Paint("Skate/" + look.name + "/Wheels", look.wheels);
    Scene& scene = root.scene();
    GameObject& shell = scene.CreateObject("Boot", &root.transform());
    auto& b = shell.AddComponent<MeshRenderer>(PrimitiveShape::Box, &boot);
    b.size = {0.34f, 0.4f, 0.8f};
    b.offset = {0, 0.35f, -0.05f};
    for (int i = 0; i < 4; ++i) {
      GameObject& w = scene.CreateObject("Wheel", &root.transform());
      auto& r = w.AddComponent<MeshRenderer>(PrimitiveShape::Cylinder, &wheels);
      r.size = {0.16f, 0.04f, 0.16f};
      r.localTurn = Euler(0, 0, 90);
      w.transform().SetLocalPosition({0, 0.08f, -0.33f + 0.22f * static_cast<float>(i)});
    }
    GameObject& mask = scene.CreateObject("DepthMask", &root.transform());
    mask.transform().SetLocalPosition({0, 0.5f, 0});
    GameObject& trailObject = scene.CreateObject("Trail", &root.transform());
    trailObject.transform().SetLocalPosition({0, 0.08f, -0.45f});
    auto& trail = trailObject.AddComponent<TrailRenderer>();
    trail.colorGradient = Gradient::TwoColors(look.trail, {look.trail.r, look.trail.g, look.trail.b, 0.0f});
    auto& rep = root.AddComponent<RollerSkateRepresentation>();
    rep.trail = &trail;
    rep.depthMask = &mask.transform();
  }};
}

}  // namespace Orvn

#pragma once
// A small real hero scene for tests and benchmarks: a path of ground pieces laid end
// to end on one spline, and the hero on it (root with rigid body, tracker, motor,
// skates controller and path attachment; two skates with sphere colliders, ground
// checks and skate cores). Header-only so every test binary and the benchmarks can
// use it.
//
//   engine::Runtime runtime;
//   engine::Scene& scene = runtime.CreateScene("Hero");
//   herorig::HeroRig rig = herorig::Build(scene, {herorig::Flat(), herorig::Gap(), herorig::Flat()});
//   rig.Settle(runtime);            // one frame so the skates have sensed the ground
//   rig.motor->SetMotorEnabled(true);
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/SplineTracker.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/control/CharacterSplineProjector.h"
#include "game/hero/control/SkatesController.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/hero/motor/GroundCheck.h"
#include "game/hero/motor/RollerSkateCore.h"
#include "game/hero/motor/SpeedBoostRepresentation.h"

namespace herorig {

using namespace engine;
namespace HL = Orvn::HeroLayers;

enum class Kind {
  Flat,   // ground across the whole width
  Gap,    // only two side strips: closed skates find nothing, spread skates ride the strips
  Boost,  // ground with a boost pad in the middle of the segment
  Ramp,   // ground on the ramp layer
};

struct Piece {
  Kind kind = Kind::Flat;
  float length = 24.0f;
  float pitch = 0.0f;  // degrees, positive nose-down (downhill)
  float yaw = 0.0f;    // degrees turned at the start of the piece
};

inline Piece Flat(float length = 24.0f) { return {Kind::Flat, length}; }
inline Piece Gap(float length = 24.0f) { return {Kind::Gap, length}; }
inline Piece Boost(float length = 24.0f) { return {Kind::Boost, length}; }
inline Piece Ramp(float length = 24.0f) { return {Kind::Ramp, length}; }
inline Piece Downhill(float degrees, float length = 24.0f) { return {Kind::Flat, length, degrees}; }

// Side strips of a gap piece run from |x| = kStripInner to kStripOuter.
inline constexpr float kStripInner = 1.2f;
inline constexpr float kStripOuter = 2.8f;
inline constexpr float kSkateRadius = 0.2f;
inline constexpr const char* kBoostProperty = "_Glow";

inline LayerMask GroundMask() { return LayerMask::Of({HL::Ground, HL::Rail, HL::Ramp, HL::SpeedBoost}); }

struct HeroRig {
  SplinePath* path = nullptr;
  GameObject* hero = nullptr;
  Rigidbody* body = nullptr;
  SplineTracker* tracker = nullptr;
  Orvn::CharacterMotor* motor = nullptr;
  Orvn::SkatesController* controller = nullptr;
  Orvn::CharacterSplineProjector* projector = nullptr;
  Orvn::RollerSkateCore* left = nullptr;
  Orvn::RollerSkateCore* right = nullptr;
  std::vector<Orvn::SpeedBoostRepresentation*> pads;
  std::vector<Vector3> pieceStarts;  // start of every piece, then the end of the last

  // One frame with the motor as it is, so the skates have sensed the ground.
  void Settle(Runtime& runtime) const { runtime.Step(0.02f); }
  // Puts the hero at a world point of the path, standing still.
  void PlaceAt(double percent) const {
    tracker->SetPercent(percent);
    body->SetVelocity(Vec3::zero);
  }
};

inline GameObject& Box(Scene& scene, Transform& parent, const char* name, int layer, Vector3 local, Vector3 size) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.SetLayer(layer);
  o.transform().SetLocalPosition(local);
  o.AddComponent<BoxCollider>(BoxColliderDef{.size = size});
  return o;
}

inline Orvn::RollerSkateCore& Skate(Scene& scene, Transform& hero, const char* name, float x) {
  GameObject& skate = scene.CreateObject(name, &hero);
  skate.SetLayer(HL::Hero);
  skate.transform().SetLocalPosition({x, kSkateRadius, 0.0f});
  auto& sphere = skate.AddComponent<SphereCollider>(SphereColliderDef{.radius = kSkateRadius});
  auto& check = skate.AddComponent<Orvn::GroundCheck>();
  check.sphereCollider = &sphere;
  auto& core = skate.AddComponent<Orvn::RollerSkateCore>();
  core.groundCheck = &check;
  return core;
}

inline HeroRig Build(Scene& scene, const std::vector<Piece>& pieces, float width = 6.0f) {
  HeroRig rig;
  GameObject& level = scene.CreateObject("Level");
  Vector3 at(0.0f);
  float yaw = 0.0f;
  std::vector<SplinePoint> points{{at}};
  rig.pieceStarts.push_back(at);
  for (const Piece& p : pieces) {
    yaw += p.yaw;
    Quaternion q = Euler(p.pitch, yaw, 0.0f);
    GameObject& seg = scene.CreateObject("Piece", &level.transform());
    seg.transform().SetPositionAndRotation(at, q);
    Transform& t = seg.transform();
    const float z = p.length * 0.5f;
    const Vector3 slab(0.0f, -0.25f, z);
    switch (p.kind) {
      case Kind::Flat: Box(scene, t, "Ground", HL::Ground, slab, {width, 0.5f, p.length}); break;
      case Kind::Ramp: Box(scene, t, "Ramp", HL::Ramp, slab, {width, 0.5f, p.length}); break;
      case Kind::Gap:
        for (float side : {-1.0f, 1.0f})
          Box(scene, t, "Strip", HL::Rail, {side * (kStripInner + kStripOuter) * 0.5f, -0.25f, z},
              {kStripOuter - kStripInner, 0.5f, p.length});
        break;
      case Kind::Boost: {
        // Ground before and after the pad; the pad itself is ground on the boost layer.
        const float pad = p.length / 3.0f;
        Box(scene, t, "Ground", HL::Ground, {0.0f, -0.25f, pad * 0.5f}, {width, 0.5f, pad});
        GameObject& padObject = Box(scene, t, "BoostPad", HL::SpeedBoost, {0.0f, -0.25f, pad * 1.5f}, {width, 0.5f, pad});
        Box(scene, t, "Ground", HL::Ground, {0.0f, -0.25f, pad * 2.5f}, {width, 0.5f, pad});
        padObject.SetActive(false);  // wakes once its fields are set, as scene data would have them
        auto& look = padObject.AddComponent<MeshRenderer>(PrimitiveShape::Box, nullptr);
        auto& rep = padObject.AddComponent<Orvn::SpeedBoostRepresentation>();
        rep.mRender = &look;
        rep.shaderFloatPropertyKey = kBoostProperty;
        rep.boostSfx = std::string("Boost");
        rig.pads.push_back(&rep);
        padObject.SetActive(true);
        break;
      }
    }
    at = at + q * Vector3(0.0f, 0.0f, p.length);
    points.push_back({at});
    rig.pieceStarts.push_back(at);
  }
  GameObject& pathObject = scene.CreateObject("Path");
  rig.path = &pathObject.AddComponent<SplinePath>(points);

  GameObject& hero = scene.CreateObject("Hero");
  hero.SetActive(false);  // wakes once every field is set
  hero.SetLayer(HL::Hero);
  rig.hero = &hero;
  rig.body = &hero.AddComponent<Rigidbody>();
  rig.tracker = &hero.AddComponent<SplineTracker>();
  rig.tracker->SetPath(rig.path);
  rig.left = &Skate(scene, hero.transform(), "LeftSkate", -0.5f);
  rig.right = &Skate(scene, hero.transform(), "RightSkate", 0.5f);
  rig.motor = &hero.AddComponent<Orvn::CharacterMotor>();
  rig.motor->groundChecks = {rig.left->groundCheck, rig.right->groundCheck};
  rig.motor->groundLayers = GroundMask();
  rig.motor->splineProjector = rig.tracker;
  rig.motor->skatingLoopSfx = std::string("SkatingLoop");
  rig.controller = &hero.AddComponent<Orvn::SkatesController>();
  rig.controller->leftSkate = &rig.left->transform();
  rig.controller->rightSkate = &rig.right->transform();
  rig.controller->motor = rig.motor;
  rig.controller->skateSfx = "SkateScrape";
  rig.projector = &hero.AddComponent<Orvn::CharacterSplineProjector>();
  rig.projector->splineProjector = rig.tracker;
  hero.SetActive(true);
  rig.tracker->SetPercent(0.0);
  return rig;
}

// A longer level for benchmarks: `segments` pieces of every kind, turning and dipping gently.
inline std::vector<Piece> Winding(int segments) {
  std::vector<Piece> pieces;
  for (int s = 0; s < segments; ++s) {
    Piece p;
    p.kind = s % 5 == 3 ? Kind::Boost : (s % 7 == 5 ? Kind::Gap : Kind::Flat);
    p.pitch = 6.0f * std::sin(static_cast<float>(s) * 0.7f);
    p.yaw = 12.0f * std::sin(static_cast<float>(s) * 1.3f);
    pieces.push_back(p);
  }
  return pieces;
}

}  // namespace herorig

#pragma once
// A synthetic level for physics tests and benchmarks: segments laid end to end along
// a winding, gently sloping path, each with ground strips, two rails, gems (sphere
// triggers), an obstacle volume and a hazard capsule, like the game's segments.
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace engine::testlevel {

inline constexpr int kGroundLayer = 8;
inline constexpr int kRailLayer = 9;
inline constexpr int kTriggerLayer = 10;
inline constexpr int kHeroLayer = 11;
inline constexpr float kSegmentLength = 24.0f;

struct Level {
  std::vector<Vector3> path;  // start of every segment, then the end of the last
  std::vector<Quaternion> heading;
  int colliders = 0;
};

inline Level Build(Scene& scene, int segments) {
  Level level;
  Vector3 at(0.0f);
  float yaw = 0.0f, pitch = 0.0f;
  for (int s = 0; s < segments; ++s) {
    // Deterministic winding: turns left and right, climbs and dips.
    yaw += 25.0f * std::sin(static_cast<float>(s) * 1.3f);
    pitch = 8.0f * std::sin(static_cast<float>(s) * 0.7f);
    Quaternion q = Euler(pitch, yaw, 0.0f);
    level.path.push_back(at);
    level.heading.push_back(q);
    GameObject& seg = scene.CreateObject("Segment");
    seg.transform().SetPositionAndRotation(at, q);
    auto piece = [&](const char* name, int layer, Vector3 local) -> GameObject& {
      GameObject& o = scene.CreateObject(name, &seg.transform());
      o.SetLayer(layer);
      o.transform().SetLocalPosition(local);
      ++level.colliders;
      return o;
    };
    for (int k = 0; k < 8; ++k) {
      float z = (static_cast<float>(k) + 0.5f) * kSegmentLength / 8.0f;
      piece("Ground", kGroundLayer, {0, -0.25f, z}).AddComponent<BoxCollider>(BoxColliderDef{.size = {6, 0.5f, 3}});
    }
    for (float x : {-1.5f, 1.5f})
      piece("Rail", kRailLayer, {x, 0.3f, kSegmentLength * 0.5f})
          .AddComponent<BoxCollider>(BoxColliderDef{.size = {0.2f, 0.2f, kSegmentLength}});
    for (int g = 0; g < 6; ++g)
      piece("Gem", kTriggerLayer, {0, 1.0f, 2.0f + 3.5f * static_cast<float>(g)})
          .AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.4f, .isTrigger = true});
    piece("Obstacle", kTriggerLayer, {0, 1.5f, kSegmentLength * 0.6f})
        .AddComponent<BoxCollider>(BoxColliderDef{.size = {6, 3, 0.5f}, .isTrigger = true});
    piece("Hazard", kTriggerLayer, {2.5f, 0.8f, kSegmentLength * 0.3f})
        .AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.3f, .height = 1.6f, .isTrigger = true});
    at += q * Vector3(0, 0, kSegmentLength);
  }
  level.path.push_back(at);
  return level;
}

struct Hero {
  GameObject* root;
  Rigidbody* body;
  GameObject* leftSkate;
  GameObject* rightSkate;
};

// A root with a kinematic-free body and no gravity, a capsule, and two skates with spheres.
inline Hero SpawnHero(Scene& scene, const Vector3& at) {
  GameObject& root = scene.CreateObject("Hero");
  root.SetLayer(kHeroLayer);
  root.transform().SetPosition(at);
  auto& body = root.AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
  root.AddComponent<CapsuleCollider>(CapsuleColliderDef{.center = {0, 1, 0}, .radius = 0.35f, .height = 1.8f});
  auto skate = [&](float x) {
    GameObject& s = scene.CreateObject("Skate", &root.transform());
    s.SetLayer(kHeroLayer);
    s.transform().SetLocalPosition({x, 0.2f, 0});
    s.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f});
    return &s;
  };
  GameObject* left = skate(-0.5f);
  GameObject* right = skate(0.5f);
  return {&root, &body, left, right};
}

}  // namespace engine::testlevel

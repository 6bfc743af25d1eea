#pragma once
// A straight level of ground with the real hero on it (as HeroBuilder makes it),
// plus helpers to lay trigger volumes across the path and to ride the hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/haptics/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/SharedVariables.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/core/HeroBuilder.h"
#include "game/hero/core/ILandingCell.h"

namespace heroscene {

using namespace engine;
namespace HL = Orvn::HeroLayers;

// A landing cell as the end-of-level area carries them.
class TestLandingCell : public Component, public Orvn::ILandingCell {
 public:
  float multiplier = 1.0f;
  int activations = 0;
  void Activate() override { ++activations; }
  float GetMultiplier() const override { return multiplier; }
};

struct HeroScene : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Hero");
  SplinePath* path = nullptr;
  Orvn::Hero hero;
  Orvn::FloatVariable multiplier;
  Orvn::BoolVariable isDead;

  // `length` units of ground straight along +z; the hero at its start.
  void Build(float length = 200.0f, std::unique_ptr<flow::FlowGraph> graph = nullptr) {
    Haptics::Instance().Reset();
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(HL::Ground);
    ground.transform().SetLocalPosition({0.0f, -0.25f, length * 0.5f});
    ground.AddComponent<BoxCollider>(BoxColliderDef{.size = {8.0f, 0.5f, length}});
    path = &scene.CreateObject("Path").AddComponent<SplinePath>(
        std::vector<SplinePoint>{{{0, 0, 0}}, {{0, 0, length * 0.5f}}, {{0, 0, length}}});
    Orvn::HeroOptions options;
    options.path = path;
    options.eolmMultiplier = &multiplier;
    options.isDead = &isDead;
    hero = Orvn::HeroBuilder::Build(scene, options, std::move(graph));
    runtime.Step(0.02f);
  }

  // A trigger volume across the path, `depth` long, starting at z.
  GameObject& Volume(const char* name, float z, const char* tag = "Untagged", float depth = 1.0f) {
    GameObject& o = scene.CreateObject(name);
    o.SetTag(tag);
    o.SetLayer(HL::Trigger);
    o.transform().SetPosition({0.0f, 0.5f, z + depth * 0.5f});
    o.AddComponent<BoxCollider>(BoxColliderDef{.size = {8.0f, 2.0f, depth}, .isTrigger = true});
    return o;
  }

  // The hero riding: motor and controller on, attached to the path.
  void Ride() {
    hero.motor->Freeze(false);
    hero.core->SetMotorEnabled(true);
    hero.core->EnableController();
    hero.core->OnGroundedStateBegan();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Step(0.02f);
  }
  // Steps until `done` holds, at most `maxFrames` frames; tells whether it held.
  template <typename F>
  bool StepUntil(F done, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      runtime.Step(0.02f);
    }
    return done();
  }
  float HeroZ() const { return hero.root->transform().position().z; }

  void TearDown() override { Haptics::Instance().Reset(); }
};

}  // namespace heroscene

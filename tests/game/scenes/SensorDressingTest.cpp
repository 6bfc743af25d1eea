/*
 * Writes a small segment template to a temporary folder, loads it through the game's own template
 * code and slides a hero's skate along it. Each sensor plays a differently named sound, so the
 * audio manager's records tell which sensors acted and how often. Those records are cleared only
 * in setup, so counts add up over all the rides of one test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/motor/RollerSkateCore.h"
#include "game/scenes/GameSegmentTemplates.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// One straight segment with a sensor of every kind, each playing a sound of its own.
constexpr const char* kSensors = R"({"name": "sensors", "path": [[0, 0, 0], [0, 0, 60]], "pieces": [
  {"kind": "ground", "from": 0, "to": 60},
  {"kind": "sensor", "sense": "trigger", "at": 6, "height": 1.2, "does": [{"sound": "S-trigger"}]},
  {"kind": "sensor", "sense": "volume", "at": 12, "height": 1.2, "does": [{"sound": "S-volume"}]},
  {"kind": "sensor", "sense": "ray", "at": 18, "x": [-3, 3], "height": 0.6, "does": [{"sound": "S-ray"}]},
  {"kind": "sensor", "sense": "box", "at": 24, "x": [-3, 3], "height": 1, "does": [{"sound": "S-box"}]},
  {"kind": "sensor", "sense": "sphere", "at": 30, "x": [1, 1], "radius": 1.5, "on": "exit",
   "does": [{"sound": "S-sphere"}]},
  {"kind": "sensor", "sense": "camera", "at": 50, "x": [2.5, 2.5], "height": 1.5, "radius": 6,
   "does": [{"sound": "S-camera"}]}
]})";

struct SensorSegment : testing::Test {
  // The process id in the folder name keeps test runs going on at the same time out of each
  // other's files.
  fs::path dir = fs::temp_directory_path() / ("skateline-sensors-" + std::to_string(::getpid()));
  Runtime runtime;
  // Members are initialised in the order they are declared, so the runtime has to stay above the
  // scene it creates.
  Scene& scene = runtime.CreateScene("Segments");
  AssetRegistry registry;
  std::unique_ptr<Orvn::GameSegmentTemplates> templates;
  GameObject* skate = nullptr;

  void SetUp() override {
    AudioManager::Instance().Reset();
    fs::create_directories(dir / "templates");
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the templates are read.
    std::ofstream(dir / "templates" / "sensors.json") << kSensors;
    templates = std::make_unique<Orvn::GameSegmentTemplates>(dir, registry);
    scene.Instantiate(*templates->Find("sensors"));
    // A skate of the hero, as the hero carries it: a ball on the hero's layer under its core.
    GameObject& hero = scene.CreateObject("Hero");
    hero.AddComponent<Orvn::CharacterCore>();
    skate = &scene.CreateObject("Skate", &hero.transform());
    skate->SetLayer(Orvn::HeroLayers::Hero);
    // Kinematic and without gravity, the skate goes only where Ride moves it.
    skate->AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true, .useGravity = false});
    skate->AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.25f});
    skate->AddComponent<Orvn::RollerSkateCore>();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Rides the skate down the middle-right of the road, from z0 to z1, a step a frame.
  void Ride(float z0, float z1) {
    // 0.2 per step of 0.02 seconds is 10 units a second, and the sign lets the same loop ride
    // backwards when z1 is below z0.
    const float step = z1 > z0 ? 0.2f : -0.2f;
    for (float z = z0; step > 0 ? z <= z1 : z >= z1; z += step) {
      skate->GetComponent<Rigidbody>()->MovePosition({0.8f, 0.25f, z});
      runtime.Step(0.02f);
    }
  }
  int Played(const std::string& group) const {
    const auto& records = AudioManager::Instance().Records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const AudioRecord& r) {
      return r.action == AudioAction::Play && r.group == group;
    }));
  }
};

TEST_F(SensorSegment, EveryKindSensesTheHeroPassingAndActsOnce) {
  // The camera stands at 50 with a radius of 6, so a ride ending at 40 stays out of its range and
  // the next one, to 49, comes within it.
  Ride(0, 40);
  for (const char* kind : {"S-trigger", "S-volume", "S-ray", "S-box", "S-sphere"}) EXPECT_EQ(Played(kind), 1) << kind;
  EXPECT_EQ(Played("S-camera"), 0) << "the roadside camera saw the hero before it was in range";
  Ride(40, 49);
  EXPECT_EQ(Played("S-camera"), 1);
  // Back through them all and on again, as a revive at a segment's start would ride it: nothing twice.
  Ride(49, 0);
  Ride(0, 49);
  for (const char* kind : {"S-trigger", "S-volume", "S-ray", "S-box", "S-sphere", "S-camera"})
    EXPECT_EQ(Played(kind), 1) << kind;
}

TEST_F(SensorSegment, ThingsOnTheHerosLayerThatAreNotTheHeroSenseNothing) {
  // Without its parent the skate keeps its layer, body and collider but has no CharacterCore above
  // it, so the layer alone must not set off a sensor.
  skate->transform().SetParent(nullptr);  // a gem shares the layer
  Ride(0, 49);
  for (const char* kind : {"S-trigger", "S-volume", "S-ray", "S-box", "S-sphere", "S-camera"})
    EXPECT_EQ(Played(kind), 0) << kind;
}

TEST_F(SensorSegment, ADeadHeroPassesNothingAndPassesAgainOnceRevived) {
  Orvn::CharacterCore* core = skate->GetComponentInParent<Orvn::CharacterCore>();
  core->IsDead(true);
  Ride(0, 20);
  EXPECT_EQ(Played("S-trigger"), 0);
  // The way back is ridden while still dead, so the single play counted at the end can come only
  // from the ride after the revival. It also shows that a dead pass doesn't use up the sensor's
  // one action.
  Ride(20, 0);
  core->IsDead(false);
  Ride(0, 20);
  EXPECT_EQ(Played("S-trigger"), 1);
}

TEST_F(SensorSegment, TheExitKindWaitsForTheHeroToLeave) {
  // The sphere is centred at 30 with a radius of 1.5: 29.8 is still inside it, and 33 is well past
  // its far edge.
  Ride(0, 29.8f);  // inside the sphere
  EXPECT_EQ(Played("S-sphere"), 0);
  Ride(29.8f, 33);
  EXPECT_EQ(Played("S-sphere"), 1);
}

}  // namespace

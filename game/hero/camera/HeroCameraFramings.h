#pragma once
// How the run is filmed, from content: the slow and the fast framing the hero camera
// blends by speed, how far the slope framing lifts both, where the cameras aim, how
// softly they follow and the curve from the hero's speed to the blend.
//   {"name": "HeroCamera", "kind": "HeroCameraFramings",
//    "slow": {"followOffset": [0, 4, -8], "fieldOfView": 60}, "fast": {...}, "slopeLift": 2.5,
//    "trackedObjectOffset": [0, 1.5, 3], "damping": [0.05, 0.25, 0.1], "speedBlendCurve": [[0, 0], [1, 1]]}
#include "engine/assets/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

namespace Orvn {

struct CameraFraming {
  engine::Vector3 followOffset;
  float fieldOfView = 60.0f;
  void Read(engine::FieldReader& r);
};

// Where the cameras sit in one of the hero's states, added to every framing's follow offset.
// The hero's graph writes the state's index (its place in `states`) into HeroCameraState.
struct CameraStateOffset {
  std::string state;  // the hero graph's state, for readers
  engine::Vector3 offset{0.0f};
  void Read(engine::FieldReader& r);
};

// The camera that films the hero once the level is done: where it sits round the hero and
// aims (tuned further by six shared 0..1 values, 0.5 the numbers here), its lens, how far the
// values reach and how fast a stick orbits it.
struct FinishFraming {
  engine::Vector3 followOffset{0.0f, 2.5f, 6.0f};
  engine::Vector3 trackedObjectOffset{0.0f, 1.2f, 0.0f};
  float fieldOfView = 50.0f;
  float offsetRange = 10.0f;
  float orbitSpeed = 90.0f;  // degrees per second at full stick
  void Read(engine::FieldReader& r);
};

class HeroCameraFramings final : public engine::DataAsset {
 public:
  static constexpr const char* kAssetName = "HeroCamera";

  CameraFraming slow{{0.0f, 4.0f, -8.0f}, 60.0f};
  CameraFraming fast{{0.0f, 4.5f, -10.5f}, 68.0f};
  float slopeLift = 2.5f;
  engine::Vector3 trackedObjectOffset{0.0f, 1.5f, 3.0f};
  engine::Vector3 damping{0.05f, 0.25f, 0.1f};
  engine::AnimationCurve speedBlendCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<CameraStateOffset> states;
  // How fast the cameras move to a new state's place (per second).
  float stateTransitionSpeed = 10.0f;
  FinishFraming finish;

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn

#pragma once
// Makes the whole hero in one place, so a reader sees it whole:
//
//   Hero (root, hero layer): Rigidbody, SplineTracker, CharacterMotor, SkatesController,
//        CharacterPlayerInput, SegmentProjector, CharacterCore, HeroRunEnd,
//        HeroCoreInterface, PlayerCharacterModelUpdater, FlowGraphOwner (when a graph is given)
//     CharacterHolder                     where the body (inside its ragdoll root) sits
//     LeftSkate / RightSkate              SphereCollider, GroundCheck, RollerSkateCore
//        RepresentationHolder             kinematic body holding the skate look
//           FootAttachPoint               the body's foot is pinned here
//   HeroCamera: HeroCameraController
//     SlopeMixer (regular, slope)         mixing camera of the two framings
//        RegularFraming / SlopeFraming    mixing cameras of a slow and a fast camera
//           Slow / Fast                   virtual cameras following the body
//   TouchInputCamera                      orthographic camera that maps a drag to world units
//
// The body and skate looks are put on by the look updater when the hero wakes.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/camerarig/VirtualCamera.h"
#include "game/hero/camera/HeroCameraFramings.h"
#include "engine/flow/FlowGraph.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/flow/IAssetResolver.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/SplineTracker.h"
#include "game/core/BaseVariable.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/hero/camera/HeroCameraController.h"
#include "game/hero/control/CharacterPlayerInput.h"
#include "game/hero/control/SkatesController.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/core/PlayerCharacterModelUpdater.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/hero/motor/RollerSkateCore.h"

namespace Orvn {

struct HeroOptions {
  // The level path the hero rides; may be set later on the tracker.
  engine::SplinePath* path = nullptr;
  // The generator whose segments the projector follows; the current one when none.
  engine::LevelGenerator* generator = nullptr;
  CurrencyAccountCollection* currencyAccounts = nullptr;
  // Shared variables the hero reads and writes; constants when none.
  BaseVariable<bool>* isDead = nullptr;
  BaseVariable<float>* eolmMultiplier = nullptr;
  BaseVariable<float>* targetBaseSpeed = nullptr;
  BaseVariable<float>* maxMoveSpeed = nullptr;
  BaseVariable<float>* currentSpeed = nullptr;
  BaseVariable<float>* currentSpeedNormalized = nullptr;
  BaseVariable<bool>* reachedEndOfSpline = nullptr;
  const CharacterMotor::Settings* motorSettings = nullptr;
  const CharacterCore::Settings* coreSettings = nullptr;
  // The default looks (the shop's selection replaces them once it is set).
  engine::Prefab body;
  engine::Prefab skates;
  // The shop's equipped character and skates (objects that implement IShopItemSelection,
  // the equipped-item variables); the hero wears them and follows their changes.
  engine::Object* selectedCharacter = nullptr;
  engine::Object* selectedSkates = nullptr;
  bool cameraRig = true;
  // The camera's framings from content; the built-in ones when none.
  const HeroCameraFramings* cameraFramings = nullptr;
  // The hero's camera state, written by the hero's graph; the cameras' offset states follow it.
  AnyBaseVariable* cameraState = nullptr;
  // The camera the drag is measured with; an orthographic one is made when none.
  engine::Camera* touchCamera = nullptr;
};

struct Hero {
  engine::GameObject* root = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::SplineTracker* tracker = nullptr;
  CharacterMotor* motor = nullptr;
  SkatesController* controller = nullptr;
  CharacterPlayerInput* input = nullptr;
  engine::SegmentProjector* projector = nullptr;
  CharacterCore* core = nullptr;
  RollerSkateCore* left = nullptr;
  RollerSkateCore* right = nullptr;
  PlayerCharacterModelUpdater* looks = nullptr;
  engine::flow::FlowGraphOwner* graph = nullptr;
  HeroCameraController* camera = nullptr;
  engine::MixingCamera* slopeMixer = nullptr;
  std::vector<engine::MixingCamera*> speedMixers;  // regular, slope
};

class HeroBuilder {
 public:
  static constexpr const char* kGraphFile = "flow/hero.json";
  static constexpr float kSkateRadius = 0.2f;

  // Builds the hero; it wakes (and starts its graph, when given) once everything is set.
  static Hero Build(engine::Scene& scene, const HeroOptions& options,
                    std::unique_ptr<engine::flow::FlowGraph> graph = nullptr);
  // The hero's flow graph from the content folder (refused with one FlowGraphError).
  static std::unique_ptr<engine::flow::FlowGraph> LoadGraph(
      const std::filesystem::path& contentDir, const engine::flow::TaskRegistry& registry,
      engine::flow::IAssetResolver* resolver = nullptr);
};

}  // namespace Orvn

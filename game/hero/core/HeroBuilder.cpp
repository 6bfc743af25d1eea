/*
 * Assembles the hero's objects in code and wires their references to each other. Build keeps the
 * root inactive while it adds the skates, motor, controls, core, pickup collector, optional camera
 * rig and look updater, then activates it so that components wake with their fields filled in. The
 * order of creation matters, because later parts take pointers to earlier ones. The returned Hero
 * holds plain pointers into the scene and owns nothing. LoadGraph supplies the flow graph that
 * Build can be given.
 */
#include "game/hero/core/HeroBuilder.h"

#include "engine/flow/FlowGraphLoader.h"
#include "engine/levelgen/SegmentProjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/hero/core/PickupCollector.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/core/HeroCoreInterface.h"
#include "game/hero/core/HeroRunEnd.h"
#include "game/hero/look/HeroBodyBuilder.h"
#include "game/hero/motor/GroundCheck.h"
#include "game/hero/camera/CameraFollowOffsetStates.h"
#include "game/core/VariableObserver.h"

using namespace engine;

namespace Orvn {

namespace {

// Points a field at a shared variable. With null the field is left alone and keeps the value it
// was declared with, so each shared option may be omitted on its own.
template <typename T>
void Share(BaseReference<T>& field, BaseVariable<T>* variable) {
  if (variable) field = BaseReference<T>(*variable);
}

// Builds one skate under the hero and links its parts. It counts on the hero's root being
// inactive, since the collider, ground check and core are added before the references between them
// are set.
RollerSkateCore& MakeSkate(Scene& scene, Transform& hero, const char* name, float x) {
  GameObject& skate = scene.CreateObject(name, &hero);
  skate.SetLayer(HeroLayers::Hero);
  // Raised by its own radius, so the sphere's lowest point is level with the hero's origin: centre
  // at 0.2, radius 0.2, bottom at 0.
  skate.transform().SetLocalPosition({x, HeroBuilder::kSkateRadius, 0.0f});
  auto& sphere = skate.AddComponent<SphereCollider>(SphereColliderDef{.radius = HeroBuilder::kSkateRadius});
  auto& check = skate.AddComponent<GroundCheck>();
  check.sphereCollider = &sphere;
  auto& core = skate.AddComponent<RollerSkateCore>();
  core.groundCheck = &check;
  GameObject& holder = scene.CreateObject("RepresentationHolder", &skate.transform());
  holder.SetLayer(HeroLayers::Hero);
  // Kinematic: it only carries the look, along with the skate or a calf bone.
  core.representationHolder = &holder.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true, .useGravity = false});
  GameObject& foot = scene.CreateObject("FootAttachPoint", &holder.transform());
  core.footAttachPoint = &foot.transform();
  return core;
}

// Makes one virtual camera that both follows and looks at the hero. The framing supplies the
// offset and field of view, while damping and the tracked offset are common to all framings.
VirtualCamera& MakeCamera(Scene& scene, Transform& parent, const char* name, Transform& hero,
                          const HeroCameraFramings& framings, const CameraFraming& framing, float lift) {
  GameObject& o = scene.CreateObject(name, &parent);
  auto& cam = o.AddComponent<VirtualCamera>();
  cam.follow = &hero;
  cam.lookAt = &hero;
  cam.followOffset = framing.followOffset + Vector3{0.0f, lift, 0.0f};
  cam.trackedObjectOffset = framings.trackedObjectOffset;
  cam.damping = framings.damping;
  cam.fieldOfView = framing.fieldOfView;
  // The framing moves with the hero's state (riding, flying, finished, dead) as content places it.
  if (!framings.states.empty()) {
    auto& states = o.AddComponent<CameraFollowOffsetStates>();
    states.transitionSpeed = framings.stateTransitionSpeed;
    // State offsets are added to the camera's own lifted offset, not used in place of it: a
    // framing height of 3, a lift of 1 and a state offset of 2 give 6. The list keeps the
    // content's order, because the state's index picks the entry.
    for (const CameraStateOffset& s : framings.states) states.states.push_back({cam.followOffset + s.offset});
  }
  return cam;
}

// A mixer of a slow and a fast framing; `lift` raises both for the slope framing.
MixingCamera& MakeSpeedMixer(Scene& scene, Transform& parent, const char* name, Transform& hero,
                             const HeroCameraFramings& framings, float lift) {
  GameObject& o = scene.CreateObject(name, &parent);
  auto& mixer = o.AddComponent<MixingCamera>();
  // Starts fully on the slow framing. Slow is also created before Fast below, in the same order as
  // the weights.
  mixer.SetWeight(0, 1.0f);
  mixer.SetWeight(1, 0.0f);
  MakeCamera(scene, o.transform(), "Slow", hero, framings, framings.slow, lift);
  MakeCamera(scene, o.transform(), "Fast", hero, framings, framings.fast, lift);
  return mixer;
}

}  // namespace

// Every pointer in the options may be null. The graph is taken over by the hero, and h.graph stays
// null when none is given; likewise the camera fields stay empty without a camera rig.
Hero HeroBuilder::Build(Scene& scene, const HeroOptions& options, std::unique_ptr<flow::FlowGraph> graph) {
  Hero h;
  GameObject& root = scene.CreateObject("Hero");
  root.SetActive(false);  // wakes once every field is set, as scene data would have them
  root.SetLayer(HeroLayers::Hero);
  h.root = &root;
  Transform& t = root.transform();

  // Standing still until a run starts, as after a reset.
  h.body = &root.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
  h.tracker = &root.AddComponent<SplineTracker>();
  if (options.path) h.tracker->SetPath(options.path);
  GameObject& holder = scene.CreateObject("CharacterHolder", &t);
  // The skates start one unit apart, half a unit to each side of the hero's centre.
  h.left = &MakeSkate(scene, t, "LeftSkate", -0.5f);
  h.right = &MakeSkate(scene, t, "RightSkate", 0.5f);

  CharacterMotor& motor = root.AddComponent<CharacterMotor>();
  h.motor = &motor;
  // Reads the checks that MakeSkate stored, so both skates must exist before the motor is wired.
  motor.groundChecks = {h.left->groundCheck, h.right->groundCheck};
  // The layers the motor counts as ground; a new kind of rideable surface on another layer has to
  // be added here.
  motor.groundLayers =
      LayerMask::Of({HeroLayers::Ground, HeroLayers::Rail, HeroLayers::Ramp, HeroLayers::SpeedBoost});
  motor.splineProjector = h.tracker;
  motor.skatingLoopSfx = std::string("SkatingLoop");
  motor.settingsRecord = options.motorSettings;
  Share(motor.targetBaseSpeed, options.targetBaseSpeed);
  Share(motor.maxMoveSpeed, options.maxMoveSpeed);
  Share(motor.currentSpeed, options.currentSpeed);
  Share(motor.currentSpeedNormalized, options.currentSpeedNormalized);
  Share(motor.reachedEndOfSpline, options.reachedEndOfSpline);

  SkatesController& controller = root.AddComponent<SkatesController>();
  h.controller = &controller;
  controller.leftSkate = &h.left->transform();
  controller.rightSkate = &h.right->transform();
  controller.motor = &motor;
  controller.skateSfx = "SkateScrape";

  h.input = &root.AddComponent<CharacterPlayerInput>();
  h.input->controller = &controller;
  Camera* touch = options.touchCamera;
  // This camera is made at the top of the scene, not under the hero, so it doesn't move along with
  // the hero during a drag.
  if (!touch) {
    GameObject& o = scene.CreateObject("TouchInputCamera");
    touch = &o.AddComponent<Camera>();
    touch->orthographic = true;
    touch->orthographicSize = 5.0f;  // ten world units of drag over the screen's height
    touch->cullingMask = 0;          // measures drags; draws nothing
    touch->depth = -100.0f;
  }
  h.input->mainCam = touch;

  h.projector = &root.AddComponent<SegmentProjector>();
  if (options.generator) h.projector->SetGenerator(options.generator);

  CharacterCore& core = root.AddComponent<CharacterCore>();
  h.core = &core;
  core.currencyAccounts = options.currencyAccounts;
  Share(core.eolmMultiplier, options.eolmMultiplier);
  Share(core.isDead, options.isDead);
  core.leftRollerSkate = h.left;
  core.rightRollerSkate = h.right;
  core.controller = &controller;
  core.projectedPlayer = h.projector;
  core.motor = &motor;
  core.characterRepresentationHolder = &holder.transform();
  core.settingsRecord = options.coreSettings;
  // The look updater puts the body on; the core's own spawn would make a second one.
  core.spawnRepresentationOnStart = false;
  // Filled in even though the core doesn't spawn it: the look updater below takes its default body
  // from this field, so this must be set first.
  core.representationPrefab = options.body ? options.body : HeroBodyBuilder::BodyPrefab({});

  GameObject& collectorObject = scene.CreateObject("PickupCollector", &t);
  collectorObject.SetLayer(HeroLayers::Hero);
  collectorObject.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true, .useGravity = false});
  auto& collector = collectorObject.AddComponent<PickupCollector>();
  collector.core = &core;
  collector.leftSkate = &h.left->transform();
  collector.rightSkate = &h.right->transform();
  // The same constant that sizes the skate spheres, so the collector and the colliders agree on
  // the radius.
  collector.skateRadius = kSkateRadius;
  collector.box = &collectorObject.AddComponent<BoxCollider>(BoxColliderDef{.isTrigger = true});

  root.AddComponent<HeroRunEnd>().core = &core;
  root.AddComponent<HeroCoreInterface>();

  // The rig is an object of its own outside the hero's root, so it is active while it is being
  // built, unlike the hero's parts.
  if (options.cameraRig) {
    GameObject& rig = scene.CreateObject("HeroCamera");
    h.camera = &rig.AddComponent<HeroCameraController>();
    GameObject& slope = scene.CreateObject("SlopeMixer", &rig.transform());
    h.slopeMixer = &slope.AddComponent<MixingCamera>();
    h.slopeMixer->SetWeight(0, 1.0f);
    h.slopeMixer->SetWeight(1, 0.0f);
    // Built-in framings when the content names none.
    static const HeroCameraFramings kBuiltIn;
    // Both choices are lvalues of the same const type, so this binds without a copy; the built-in
    // set is static and outlives the call.
    const HeroCameraFramings& framings = options.cameraFramings ? *options.cameraFramings : kBuiltIn;
    // A braced list is evaluated left to right, so RegularFraming is created before SlopeFraming,
    // and the vector holds them in that order. Only the slope pair gets the lift.
    h.speedMixers = {&MakeSpeedMixer(scene, slope.transform(), "RegularFraming", t, framings, 0.0f),
                     &MakeSpeedMixer(scene, slope.transform(), "SlopeFraming", t, framings, framings.slopeLift)};
    h.camera->speedBlendCurve = framings.speedBlendCurve;
    h.camera->vFollowSlopeAndRegularMixer = h.slopeMixer;
    for (MixingCamera* m : h.speedMixers) h.camera->vFollowSpeedCameraMixers.push_back(m);
    core.cameraController = h.camera;
    // The hero's graph writes the state's index; each camera's offset states follow it.
    if (options.cameraState) {
      std::vector<CameraFollowOffsetStates*> states;
      // Finds one offset component per camera, four in all for two mixers of two cameras. When the
      // framings list no states the cameras have none, and no observers are made.
      rig.GetComponentsInChildren<CameraFollowOffsetStates>(states, true);
      for (CameraFollowOffsetStates* s : states) {
        // Woken once its fields are set: it binds its member when it wakes.
        GameObject& o = scene.CreateObject("StateObserver", &s->transform());
        o.SetActive(false);
        auto& observer = o.AddComponent<VariableObserver>();
        observer.source = options.cameraState;
        // The member is named by text, so renaming CurrentState or its class means changing this
        // string too; the compiler won't notice.
        observer.observer = {engine::Ref<Component>(s), "CameraFollowOffsetStates CurrentState"};
        o.SetActive(true);
      }
    }
  }

  h.looks = &root.AddComponent<PlayerCharacterModelUpdater>();
  h.looks->core = &core;
  h.looks->defaultCharacter = core.representationPrefab;
  h.looks->defaultSkates = options.skates ? options.skates : HeroBodyBuilder::SkatePrefab({});
  // These may be null, in which case the default looks set above are what the updater has to work
  // with.
  h.looks->selectedCharacter = options.selectedCharacter;
  h.looks->selectedSkates = options.selectedSkates;

  // Added while the root is still inactive, so the graph can't start before the components it
  // drives are wired.
  if (graph) h.graph = &root.AddComponent<flow::FlowGraphOwner>(std::move(graph));

  // From here on the components are awake; a field that is read on waking has to be set above this
  // line.
  root.SetActive(true);
  // Puts the hero at the start of the path. Without a path there is nowhere to place it, so that
  // is left to whoever sets one on the tracker later.
  if (options.path) h.tracker->SetPercent(0.0);
  return h;
}

// Reads the graph from its fixed place below the content folder. The caller owns the result and
// can move it into Build.
std::unique_ptr<flow::FlowGraph> HeroBuilder::LoadGraph(const std::filesystem::path& contentDir,
                                                        const flow::TaskRegistry& registry,
                                                        flow::IAssetResolver* resolver) {
  return flow::FlowGraphLoader(registry, resolver).LoadFile(contentDir / kGraphFile);
}

}  // namespace Orvn

#include "game/scenes/GameSegmentTemplates.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Label.h"
#include "engine/scene/GameObject.h"
#include "game/economy/Currency.h"
#include "game/hero/eol/LandingCell.h"
#include "game/flow/GameSettings.h"
#include "game/hero/motor/SpeedBoostRepresentation.h"
#include "game/hero/motor/SpeedIncrement.h"
#include "game/core/SharedVariables.h"
#include "game/hero/obstacles/ColouredObstaclesABTest.h"
#include "game/hero/obstacles/ObstacleCore.h"
#include "game/hero/obstacles/ObstacleCoreCallbacks.h"
#include "game/hero/obstacles/ObstacleHighlighter.h"
#include "engine/render/Camera.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/motor/RollerSkateCore.h"
#include "game/hero/sensors/BoxCastAwareness.h"
#include "game/hero/sensors/CameraAwareness.h"
#include "game/hero/sensors/GenericTriggerVolumeWithCallbacks.h"
#include "game/hero/sensors/RayAwareness.h"
#include "game/hero/sensors/SphereAwareness.h"
#include "game/hero/sensors/TriggerAwareness.h"
#include "engine/physics/BoxCollider.h"
#include "game/hero/propulsion/PropulsionPad.h"
#include "game/hero/propulsion/PropulsionTarget.h"
#include "game/level/Collectable.h"
#include "game/level/CollectableCollectionAdder.h"
#include "game/level/GemsBuilder.h"
#include "game/level/SegmentKindRecorder.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelSegmentCollectionAdder.h"
#include "game/level/RampExtender.h"
#include "game/flow/Rotate.h"
#include "game/flow/Move.h"
#include "game/flow/Force.h"
#include "engine/physics/Rigidbody.h"
#include <array>
#include <cmath>

namespace Orvn {

using namespace engine;

namespace {
constexpr const char* kLevelSpeedIncrement = "LevelSpeedIncrement";
constexpr const char* kRampDistanceOverSpeed = "RampDistanceOverSpeed";

const char* CurrencyOf(PickupKind kind) {
  switch (kind) {
    case PickupKind::Heart: return "Hearts";
    case PickupKind::Key: return "Keys";
    default: return "Gems";
  }
}
const char* SoundOf(PickupKind kind) {
  switch (kind) {
    case PickupKind::Heart: return "HeartCollect";
    case PickupKind::Key: return "KeyCollect";
    default: return "GemCollect";
  }
}
}  // namespace

GameSegmentTemplates::GameSegmentTemplates(const std::filesystem::path& contentDir, AssetRegistry& registry)
    : registry_(registry), library_(SegmentTemplateLibrary::Load(contentDir / "templates")), actions_(registry) {
  for (const std::string& name : library_->Names()) actions_.Check(*library_->Template(name));
  Dress();
}

void GameSegmentTemplates::RegisterFactory() {
  ISegmentTemplateProvider::SetFactory([](const std::filesystem::path& contentDir, AssetRegistry& registry) {
    return std::unique_ptr<ISegmentTemplateProvider>(std::make_unique<GameSegmentTemplates>(contentDir, registry));
  });
}

const Prefab* GameSegmentTemplates::Find(std::string_view name) const {
  auto it = wrapped_.find(name);
  if (it != wrapped_.end()) return it->second.get();
  const Prefab* inner = library_->Find(name);
  if (!inner) return nullptr;
  // The segment joins the level's live segments while it exists, and knows its kind.
  auto outer = std::make_unique<Prefab>(Prefab{inner->name, [this, inner](GameObject& root) {
    inner->build(root);
    if (Transform* hazards = root.transform().Find("Hazards")) DressHazards(root, hazards->gameObject());
    root.AddComponent<SegmentKindRecorder>();
    if (auto* segments = registry_.Find<LevelSegmentCoreCollection>(LevelContent::SegmentsAsset))
      root.AddComponent<LevelSegmentCollectionAdder>().targetCollection = segments;
  }});
  const Prefab* ref = outer.get();
  wrapped_.emplace(std::string(name), std::move(outer));
  return ref;
}

void GameSegmentTemplates::DressLandingCell(GameObject& cell, float multiplier, const Color& color) {
  // The multiplier stands on the near part of the cell, facing the run camera, big enough to read from
  // behind the hero; its foot then shows on the cell, so each number reads as its cell's.
  GameObject& text = cell.scene().CreateObject("Label", &cell.transform());
  text.transform().SetLocalPosition(kLandingLabelPosition);
  auto& label = text.AddComponent<Label>();
  auto& world = text.AddComponent<WorldText>();
  world.label = &label;
  world.lineHeight = kLandingLabelHeight;
  world.anchor = WorldTextAnchor::Bottom;
  auto& landing = cell.AddComponent<LandingCell>();
  landing.textComponent = &label;
  landing.surface = cell.GetComponent<MeshRenderer>();
  landing.Initialize(color, multiplier);
}

Material& GameSegmentTemplates::ColouredHazardMaterial() const {
  Material& m = MaterialLibrary::Instance().Get(kColouredHazardMaterial);
  if (auto* colour = registry_.Find<ColorVariable>(kColouredHazardColour)) m.SetColor(colour->Value());
  return m;
}

void GameSegmentTemplates::DressHazards(GameObject& root, GameObject& hazards) const {
  // The remote "coloured obstacles" variant paints the segment's hazards in one colour of its own.
  auto& coloured = hazards.AddComponent<ColouredObstaclesABTest>();
  coloured.overrideMaterial = &ColouredHazardMaterial();
  coloured.SearchForMeshRenderers();
  coloured.Apply(coloured.Enabled());
  // A hazard lights up when the hero is past the obstacle volume it stands in.
  Color highlight = Colors::white;
  if (auto* colour = registry_.Find<ColorVariable>(kObstacleHighlightColour)) highlight = colour->Value();
  std::vector<ObstacleCore*> obstacles;
  root.GetComponentsInChildren<ObstacleCore>(obstacles, true);
  for (ObstacleCore* obstacle : obstacles) {
    auto* volume = obstacle->gameObject().GetComponent<BoxCollider>();
    if (!volume) continue;
    const Bounds bounds = volume->bounds();
    auto* callbacks = obstacle->gameObject().GetComponent<ObstacleCoreCallbacks>();
    if (!callbacks) callbacks = &obstacle->gameObject().AddComponent<ObstacleCoreCallbacks>();
    for (auto& r : coloured.mRenderers) {
      MeshRenderer* hazard = r.Get();
      if (!hazard || !bounds.Contains(hazard->transform().position())) continue;
      auto* highlighter = hazard->gameObject().GetComponent<ObstacleHighlighter>();
      if (!highlighter) {
        highlighter = &hazard->gameObject().AddComponent<ObstacleHighlighter>();
        highlighter->highlightColor = highlight;
      }
      Ref<ObstacleHighlighter> light(highlighter);
      callbacks->onObstacleCompleted.Add(*highlighter, [light] {
        if (ObstacleHighlighter* h = light.Get()) h->OnObstacleCompleted();
      });
    }
  }
}

void GameSegmentTemplates::DressSensor(GameObject& o, const TemplatePiece& piece, Transform* end) const {
  AwarenessComponentBase* sensor = nullptr;
  switch (piece.sense) {
    case SenseKind::Trigger:
      sensor = &o.AddComponent<TriggerAwareness<RollerSkateCore>>();  // each skate, by its own volume
      break;
    case SenseKind::Volume:
      sensor = &o.AddComponent<GenericTriggerVolumeWithCallbacks>();
      break;
    case SenseKind::Ray: {
      auto& ray = o.AddComponent<RayAwareness>();
      ray.RayEnd = end;
      sensor = &ray;
      break;
    }
    case SenseKind::Box: {
      auto& box = o.AddComponent<BoxCastAwareness>();
      box.RayEnd = end;
      box.RaycastType = RaycastType::RaycastAll;
      box.boxSize = {0.2f, piece.height, piece.length};
      sensor = &box;
      break;
    }
    case SenseKind::Sphere: {
      auto& sphere = o.AddComponent<SphereAwareness>();
      sphere.Radius = piece.radius;
      sensor = &sphere;
      break;
    }
    case SenseKind::Camera: {
      // A roadside camera: it sees who comes down the road towards it; it draws nothing.
      auto& lens = o.AddComponent<Camera>();
      lens.cullingMask = 0;
      lens.depth = -100.0f;
      auto& cam = o.AddComponent<CameraAwareness>();
      cam.Cam = &lens;
      cam.DetectionRange = piece.radius;
      sensor = &cam;
      break;
    }
  }
  // Only what is on the hero's layer is sensed.
  sensor->FilterByLayer = true;
  sensor->LayersDetected = LayerMask::Of({HeroLayers::Hero});
  // Acts once, on the hero's first pass: when the first of its parts comes in, or the last
  // leaves. Other things on the layer (gems share it) are not the hero; a dead hero passes nothing.
  struct Pass {
    bool done = false;
    int inside = 0;
  };
  auto pass = std::make_shared<Pass>();
  auto heroOf = [](Component* c) { return c ? c->gameObject().GetComponentInParent<CharacterCore>() : nullptr; };
  auto run = actions_.Make(piece.does);
  const bool onExit = piece.onExit;
  sensor->OnComponentEnter.Add(o, [pass, heroOf, run, onExit](Component* c) {
    CharacterCore* hero = heroOf(c);
    if (!hero || ++pass->inside != 1 || onExit || pass->done || hero->IsDead()) return;
    pass->done = true;
    run();
  });
  sensor->OnComponentExit.Add(o, [pass, heroOf, run, onExit](Component* c) {
    CharacterCore* hero = heroOf(c);
    if (!hero || pass->inside == 0 || --pass->inside != 0 || !onExit || pass->done || hero->IsDead()) return;
    pass->done = true;
    run();
  });
}

void GameSegmentTemplates::Dress() {
  SegmentDressing& d = library_->Dressing();
  // Every gem of a level asks for the same two assets: they are kept once found (the registry's
  // assets live as long as it; one not found is looked for again next time).
  struct PickupAssets {
    Ref<DataAsset> currency;
    Ref<CollectableCollection> collection;
  };
  d.pickup = [this, kept = std::array<PickupAssets, 3>{}](GameObject& pickup, PickupKind kind) mutable {
    PickupAssets& assets = kept.at(static_cast<size_t>(kind));
    if (!assets.currency) assets.currency = registry_.Find<Currency>(CurrencyOf(kind));
    if (!assets.collection) assets.collection = registry_.Find<CollectableCollection>(LevelContent::CollectablesAsset);
    auto& c = pickup.AddComponent<Collectable>();
    c.currencyType = assets.currency;
    c.onCollectedSfx = BaseReference<std::string>(std::string(SoundOf(kind)));
    auto& adder = pickup.AddComponent<CollectableCollectionAdder>();
    adder.collectable = &c;
    adder.collection = assets.collection;
  };
  d.gemSpots = [this](GameObject& spots) {
    auto& b = spots.AddComponent<GemsBuilder>();
    b.gemPrefab = library_->Find(SegmentTemplateLibrary::kGem);
    if (content_) {
      b.randomizer = &content_->Randomizer();
      b.currentLevel = BaseReference<int32_t>(content_->CurrentLevel());
      b.currentLevelSettings = LevelSettingsReference(content_->Loader().loadedLevelSettings.Value());
    }
  };
  d.boostPad = [](GameObject& pad) {
    auto& b = pad.AddComponent<SpeedBoostRepresentation>();
    b.mRender = pad.GetComponentInChildren<MeshRenderer>(true);
    b.shaderFloatPropertyKey = "_Glow";
    b.boostSfx = BaseReference<std::string>(std::string("Boost"));
  };
  d.launchPad = [](GameObject& pad, Transform& target, float reachTime) {
    auto& p = pad.AddComponent<PropulsionPad>();
    p.target = &target;
    p.reachTime = reachTime;
    p.onTriggeredSfx = "Launch";
    target.gameObject().AddComponent<PropulsionTarget>();
  };
  d.obstacle = [this](GameObject& volume, const TemplatePiece& piece) {
    volume.AddComponent<ObstacleCore>();
    // What the template asks for once the hero is past it; the highlight joins these later.
    if (!piece.passed.empty())
      volume.AddComponent<ObstacleCoreCallbacks>().onObstacleCompleted.Add(actions_.Make(piece.passed));
  };
  d.sensor = [this](GameObject& sensor, const TemplatePiece& piece, Transform* end) { DressSensor(sensor, piece, end); };
  d.landingCell = &GameSegmentTemplates::DressLandingCell;
  d.balloon = [](GameObject& balloon, float rise) {
    // Floats by itself until a tap knocks it; nothing of the run touches it.
    balloon.AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
    balloon.AddComponent<Move>().motion = {0.0f, rise, 0.0f};
    balloon.AddComponent<Force>();
  };
  d.spinner = [](GameObject& pinwheel, float degreesPerSecond) {
    // A second blade across the first makes the cross; both turn with the object.
    if (auto* blade = pinwheel.GetComponent<MeshRenderer>()) {
      GameObject& cross = pinwheel.scene().CreateObject("Blade", &pinwheel.transform());
      auto& r = cross.AddComponent<MeshRenderer>(blade->shape, blade->material());
      r.size = {blade->size.y, blade->size.x, blade->size.z};
    }
    pinwheel.AddComponent<Rotate>().speed = static_cast<int>(std::lround(degreesPerSecond));
  };
  d.ramp = [this](GameObject& segment, SplinePath& path, Transform& exit) {
    auto& r = segment.AddComponent<RampExtender>();
    r.spline = &path;
    r.exitPoint = &exit;
    if (content_) r.currentLevelSettings = LevelSettingsReference(content_->Loader().loadedLevelSettings.Value());
    // Stretched for the speed the hero will have: its default speed, or the level's speed step.
    if (const GameSettings* settings = GameSettings::In(registry_))
      r.heroDefaultSpeed = BaseReference<float>(settings->Hero().CharacterMotor().baseMoveSpeed);
    if (auto* steps = registry_.Find<SpeedIncrement>(kLevelSpeedIncrement))
      r.currentSpeedIncrement = [steps](int32_t level) { return steps->GetSpeedAtIncrement(level); };
    if (auto* curve = registry_.Find<AnimationCurveVariable>(kRampDistanceOverSpeed))
      r.distanceOverSpeed = BaseReference<AnimationCurve>(*curve);
  };
}

}  // namespace Orvn

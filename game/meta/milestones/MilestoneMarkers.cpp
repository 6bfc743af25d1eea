/*
 * Each Update walks the valid milestones by distance, skips those already passed or placed, and
 * instantiates a marker for each one whose point lies on the path built so far. placed_ remembers
 * the milestones dealt with, so each gets one marker per level load, while active_ refers to the
 * marker components for listing and destroying. OnEnable subscribes to the level-loaded event, and
 * a load by this component's own loader empties both through Forget. DefaultMarker describes a
 * complete marker in code, with its card, labels and closing animation wired together.
 */
#include "game/meta/milestones/MilestoneMarkers.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace Orvn {

namespace {

// Find has to run before Get: it tells whether the material is new, so the colour and emission are
// written once and later calls share the material as it stands.
engine::Material& MarkerMaterial() {
  engine::MaterialLibrary& library = engine::MaterialLibrary::Instance();
  const bool fresh = !library.Find("World/Milestone");
  engine::Material& m = library.Get("World/Milestone");
  if (fresh) {
    m.SetColor({1.0f, 0.76f, 0.18f, 1.0f});
    m.emission = 0.35f;
  }
  return m;
}

void Block(engine::GameObject& parent, const char* name, engine::PrimitiveShape shape, engine::Vector3 at,
           engine::Vector3 size) {
  engine::GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(at);
  auto& r = o.AddComponent<engine::MeshRenderer>(shape, &MarkerMaterial());
  r.size = size;
  r.castShadows = false;
}

}  // namespace

engine::Prefab MilestoneMarkers::DefaultMarker() {
  return {"MilestoneMarker", [](engine::GameObject& root) {
            engine::GameObject& arch = root.scene().CreateObject("Arch", &root.transform());
            // The posts are centred at half their height of 5, so they start at the root's level.
            // Their outer edges lie at 4 + 0.2 = 4.2 on either side, which gives the bar its width
            // of 8.4.
            Block(arch, "LeftPost", engine::PrimitiveShape::Cylinder, {-4.0f, 2.5f, 0.0f}, {0.4f, 5.0f, 0.4f});
            Block(arch, "RightPost", engine::PrimitiveShape::Cylinder, {4.0f, 2.5f, 0.0f}, {0.4f, 5.0f, 0.4f});
            Block(arch, "Bar", engine::PrimitiveShape::Box, {0.0f, 5.0f, 0.0f}, {8.4f, 0.5f, 0.4f});
            engine::GameObject& name = root.scene().CreateObject("Name", &arch.transform());
            name.transform().SetLocalPosition({0.0f, 6.4f, 0.0f});
            auto& nameLabel = name.AddComponent<engine::Label>();
            nameLabel.color = {1.0f, 0.9f, 0.5f, 1.0f};
            name.AddComponent<engine::WorldText>().lineHeight = 1.1f;
            engine::GameObject& distance = root.scene().CreateObject("Distance", &arch.transform());
            distance.transform().SetLocalPosition({0.0f, 3.8f, 0.0f});
            distance.AddComponent<engine::Label>();
            distance.AddComponent<engine::WorldText>().lineHeight = 0.8f;
            auto& cell = root.AddComponent<MilestoneCell>();
            cell.milestoneNameLabel = &nameLabel;
            cell.distanceLabel = distance.GetComponent<engine::Label>();
            auto& marker = root.AddComponent<MilestoneMarker>();
            marker.milestoneCell = &cell;
            // Passed: the arch swells a moment and snaps shut behind the hero.
            engine::Ref<engine::Transform> archRef(&arch.transform());
            // Both callbacks hold a Ref and look the transform up again, because the marker can be
            // destroyed along with its segment before the event or while the tween runs.
            marker.onExplode.Add([archRef] {
              engine::Transform* t = archRef.Get();
              if (!t) return;
              engine::Tweens::Scale(*t, 0.0f, 0.35f).SetEase(engine::Ease::InBack).OnComplete([archRef] {
                // Only the arch is switched off. The root stays active, so this does not lead to
                // another OnEnable, which would clear exploded.
                if (engine::Transform* done = archRef.Get()) done->gameObject().SetActive(false);
              });
            });
          }};
}

void MilestoneMarkers::OnEnable() {
  // The event is static and reports every loader, hence the comparison with this one's. The
  // listener captures this, so OnDisable has to remove it.
  loadedListener_ = LevelLoader::onLevelLoaded.Add([this](LevelLoader& l) {
    if (&l == loader.Get()) Forget();
  });
}

void MilestoneMarkers::OnDisable() {
  LevelLoader::onLevelLoaded.Remove(loadedListener_);
  loadedListener_ = 0;
}

// Markers may already have gone with their segment, so each Ref is checked before destroying.
// placed_ must be emptied too, or the next run would place none of the milestones this one did.
void MilestoneMarkers::Forget() {
  for (engine::Ref<MilestoneMarker>& m : active_)
    if (MilestoneMarker* marker = m.Get(); marker && !marker->IsDestroying()) scene().Destroy(marker->gameObject());
  active_.clear();
  placed_.clear();
}

std::vector<MilestoneMarker*> MilestoneMarkers::ActiveMarkers() const {
  std::vector<MilestoneMarker*> out;
  for (const engine::Ref<MilestoneMarker>& m : active_)
    if (MilestoneMarker* marker = m.Get(); marker && !marker->IsDestroying()) out.push_back(marker);
  return out;
}

void MilestoneMarkers::Update() {
  LevelLoader* l = loader.Get();
  const MilestoneCollection* all = milestones.Get();
  const engine::SplineTracker* tracker = heroTracker.Get();
  if (!l || !all || !tracker || l->IsLoading() || l->CurrentLevelType() != ::LevelType::Endless) return;
  const engine::SplinePath* path = l->levelPath.Get();
  engine::LevelGenerator* generator = l->activeGenerator.Get();
  if (!path || !generator || generator->segments().empty() || path->pointCount() < 2) return;
  const double here = tracker->clampedPercent();
  const double left = path->CalculateLength(here, 1.0);
  const int travelled = currentDistance.Value();
  for (Milestone* m : all->SortedValidMilestones()) {
    if (m->Distance() <= travelled || placed_.count(m)) continue;
    // With 100 travelled and a milestone at 120, the marker belongs 20 x 5 = 100 world units
    // further along the path from the hero's current position.
    const double ahead = static_cast<double>(m->Distance() - travelled) * kWorldUnitsPerDistance;
    if (ahead > left) break;  // the later ones lie beyond the path built so far as well
    const engine::SplineSample at = path->Evaluate(path->Travel(here, ahead));
    engine::LevelSegment* newest = generator->segments().back().Get();
    // The order is this component's prefab, then the loader's; if neither is set, nothing is
    // placed and the next frame tries again.
    const engine::Prefab& prefab = markerPrefab ? markerPrefab : (l->milestonePrefab ? *l->milestonePrefab : markerPrefab);
    if (!prefab) return;
    engine::GameObject& o = scene().Instantiate(prefab, at.position, at.rotation(), newest ? &newest->transform() : nullptr);
    // Recorded before the component is looked for, so a prefab without a MilestoneMarker is still
    // instantiated once and not again every frame.
    placed_.insert(m);
    if (auto* marker = o.GetComponent<MilestoneMarker>()) {
      marker->currentDistance = currentDistance;
      marker->SetData(m);
      active_.emplace_back(marker);
    }
  }
}

}  // namespace Orvn

/*
 * Builds a segment's scene objects by walking the laid-out parts once: a part gets a child object
 * under its group, then its mesh and collider, and last the dressing hook for its role, so a hook
 * finds the object already complete. Gems take a shorter way, through the gem prefab, whose recipe
 * is BuildPickup. Work that concerns the whole segment (gem spots, the end-area tag, the ramp
 * exit) waits until the parts exist. A hook that is not set is skipped, and the piece then stays
 * plain geometry.
 */
#include "game/level/templates/SegmentTemplateBuilder.h"

#include <map>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePath.h"
#include "game/level/LevelSegmentCore.h"
#include "game/level/templates/TemplateLayers.h"
#include "game/level/templates/TemplateMaterials.h"

using namespace engine;

namespace {

// The table is built on the first call and kept. A name it does not hold gives the Gem shape
// rather than an error.
PrimitiveShape ShapeNamed(const std::string& name) {
  static const std::map<std::string, PrimitiveShape> shapes{
      {"Box", PrimitiveShape::Box},       {"Sphere", PrimitiveShape::Sphere}, {"Capsule", PrimitiveShape::Capsule},
      {"Cylinder", PrimitiveShape::Cylinder}, {"Pyramid", PrimitiveShape::Pyramid}, {"Gem", PrimitiveShape::Gem},
      {"Torus", PrimitiveShape::Torus},
  };
  auto it = shapes.find(name);
  return it == shapes.end() ? PrimitiveShape::Gem : it->second;
}

}  // namespace

void SegmentTemplateBuilder::BuildSegment(GameObject& root, const SegmentLayout& layout, const Prefab* gem,
                                          const SegmentDressing& dressing) {
  // Its constructor runs Ensure, so the materials are set up before the parts look them up. It has
  // to be a named local: a temporary would end on this line and each gem would set the materials
  // up again.
  const TemplateMaterials::Batch materials;  // the gems built below would ensure them again
  Scene& scene = root.scene();
  const SegmentTemplate& source = layout.source();
  SplinePath& path = root.AddComponent<SplinePath>(layout.splinePoints());
  path.SetSamplingPrecision(0.98);
  root.AddComponent<LevelSegmentCore>(source.name);

  std::map<std::string, GameObject*> groups;
  // Makes a group's object the first time a part asks for it, so a segment has no empty groups for
  // kinds of piece it lacks. The reference into the map lets the new pointer be stored without a
  // second lookup.
  auto group = [&](const std::string& name) -> GameObject& {
    GameObject*& g = groups[name];
    if (!g) g = &scene.CreateObject(name, &root.transform());
    return *g;
  };

  for (const LayoutPart& part : layout.parts()) {
    GameObject& parent = group(part.group);
    // The gem's own recipe gives it layer, mesh and trigger, so the rest of the loop is skipped.
    // Without a gem prefab the part is dropped; the template library refuses such a segment when
    // it is added.
    if (part.role == PartRole::Gem) {
      if (!gem) continue;
      GameObject& g = scene.Instantiate(*gem, &parent.transform());
      g.transform().SetLocalPositionAndRotation(part.position, part.rotation);
      continue;
    }
    GameObject& o = scene.CreateObject(part.name, &parent.transform());
    o.transform().SetLocalPositionAndRotation(part.position, part.rotation);
    o.SetLayer(part.layer);
    o.SetTag(part.tag);
    // A part that is not drawn, or has no material, can still get a collider and a hook below.
    if (part.draws && !part.material.empty()) {
      Material& shared = MaterialLibrary::Instance().Get(part.material);
      MeshRenderer& r = o.AddComponent<MeshRenderer>(part.shape, &shared);
      r.size = part.size;
      // The colour is set on the renderer's own material, not on the shared one, so cells of
      // different colours can stand side by side.
      if (part.role == PartRole::LandingCell) r.OwnMaterial().SetColor(part.color);
      r.castShadows = part.role != PartRole::LandingCell && part.role != PartRole::BoostPad;
    }
    if (part.collider == PartCollider::Box)
      o.AddComponent<BoxCollider>(BoxColliderDef{.center = part.colliderCenter, .size = part.colliderSize,
                                                 .isTrigger = part.trigger});
    switch (part.role) {
      case PartRole::BoostPad:
        if (dressing.boostPad) dressing.boostPad(o);
        break;
      case PartRole::LaunchPad: {
        GameObject& target = scene.CreateObject("Target", &o.transform());
        // The layout gives the target in the segment root's space, but the object hangs under the
        // pad, so it is placed in world space. With an unrotated, unscaled root at z 100, a target
        // at z 20 lands at world z 120, wherever the pad itself stands.
        target.transform().SetPosition(root.transform().TransformPoint(part.target));
        if (dressing.launchPad) dressing.launchPad(o, target.transform(), part.value);
        break;
      }
      case PartRole::Obstacle:
        // part.piece leads back to the authored piece, from which the hook can read what the
        // layout part does not carry, such as the passed actions.
        if (dressing.obstacle) dressing.obstacle(o, source.pieces[static_cast<size_t>(part.piece)]);
        break;
      case PartRole::Sensor: {
        const TemplatePiece& piece = source.pieces[static_cast<size_t>(part.piece)];
        // Ray and box sensors reach from the sensor to a far point, so they get an End object. The
        // other kinds pass null, which the sensor hook must accept.
        Transform* end = nullptr;
        if (piece.sense == SenseKind::Ray || piece.sense == SenseKind::Box) {
          GameObject& far = scene.CreateObject("End", &o.transform());
          far.transform().SetPosition(root.transform().TransformPoint(part.target));
          end = &far.transform();
        }
        if (dressing.sensor) dressing.sensor(o, piece, end);
        break;
      }
      case PartRole::Scenery:
        if (part.name == "Pinwheel" && dressing.spinner) dressing.spinner(o, part.value);
        if (part.name == "Balloon" && dressing.balloon) dressing.balloon(o, part.value);
        break;
      case PartRole::LandingCell:
        if (dressing.landingCell) dressing.landingCell(o, part.value, part.color);
        break;
      default:
        break;
    }
  }
  // The hook runs once for the whole group, not once a spot, and after the loop, when the spots
  // are all in place as its children.
  if (auto it = groups.find("GemSpots"); it != groups.end() && dressing.gemSpots) dressing.gemSpots(*it->second);
  for (const TemplatePiece& p : source.pieces)
    if (p.kind == PieceKind::EndArea) root.SetTag(TemplateTags::Eolm);
  // The exit sits at the very end of the path and takes the path's direction there, both in the
  // root's space.
  if (layout.hasRamp()) {
    GameObject& exit = scene.CreateObject("Exit", &root.transform());
    PathFrame end = layout.FrameAt(layout.length());
    exit.transform().SetLocalPositionAndRotation(end.position, end.rotation());
    if (dressing.ramp) dressing.ramp(root, path, exit.transform());
  }
}

// Puts everything on the root itself, without children, so the root is what the hero touches.
// Ensure returns at once when a segment's batch is open, which keeps a long row of gems cheap to
// build.
void SegmentTemplateBuilder::BuildPickup(GameObject& root, const SegmentTemplate& source,
                                         const SegmentDressing& dressing) {
  TemplateMaterials::Ensure();
  const PickupTemplate& p = source.pickup;
  root.SetLayer(TemplateLayers::Collectables);
  MeshRenderer& r = root.AddComponent<MeshRenderer>(ShapeNamed(p.shape), &MaterialLibrary::Instance().Get(p.material));
  r.size = p.size;
  r.spinDegreesPerSecond = p.spin;
  root.AddComponent<SphereCollider>(SphereColliderDef{.radius = p.radius}).SetIsTrigger(true);
  if (dressing.pickup) dressing.pickup(root, p.kind);
}

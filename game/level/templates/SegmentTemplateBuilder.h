#pragma once
// Turns a laid-out template into scene objects under a segment root: the root
// carries the segment's SplinePath and its LevelSegmentCore; each piece becomes
// a child (grouped by what it is) with its mesh, material, collider, layer and
// tag; gems are made from the gem template.
#include "engine/scene/Prefab.h"
#include "game/level/templates/SegmentDressing.h"
#include "game/level/templates/SegmentLayout.h"

class SegmentTemplateBuilder {
 public:
  // `gem` is the template of the gems a segment holds (may be none when it holds none).
  static void BuildSegment(engine::GameObject& root, const SegmentLayout& layout, const engine::Prefab* gem,
                           const SegmentDressing& dressing);
  static void BuildPickup(engine::GameObject& root, const SegmentTemplate& pickup, const SegmentDressing& dressing);
};

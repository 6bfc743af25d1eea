#pragma once
// The data of a generator: kit levels, each an ordered list of segment
// sequences. A sequence either lists templates, walked in order or drawn at
// random, or hands the choice to a custom sequence of the game. Templates are
// owned by the content that defines them and outlive every level.
#include <string>
#include <vector>

#include "engine/levelgen/CustomSequence.h"
#include "engine/scene/Prefab.h"

namespace engine {

enum class TemplateOrder { InOrder, Random };

struct SegmentSequence {
  std::string name;
  std::vector<const Prefab*> templates;
  TemplateOrder order = TemplateOrder::InOrder;
  // Segments a template list spawns; 0 spawns one per listed template.
  int spawnCount = 0;
  // When set, this sequence's segments come from it and the list above is not used.
  CustomSequence* customSequence = nullptr;

  bool IsCustom() const { return customSequence != nullptr; }
  int TemplateSegmentCount() const { return spawnCount > 0 ? spawnCount : static_cast<int>(templates.size()); }
};

struct KitLevel {
  std::string name;
  std::vector<SegmentSequence> sequences;
};

}  // namespace engine

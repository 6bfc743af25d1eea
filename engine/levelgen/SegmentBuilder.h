#pragma once
// A component on a segment template that finishes the segment once the kit has
// placed it (gems laid along it, pieces stretched). The kit calls Build on
// every active builder of the segment's tree, in tree order, after the segment
// is attached to the end of the level and before the next one is made.
#include "engine/scene/Component.h"

namespace engine {

class LevelSegment;

class SegmentBuilder : public Component {
 public:
  virtual void Build() = 0;
  // The segment this builder belongs to (none outside a generated segment).
  LevelSegment* segment() const;
};

}  // namespace engine

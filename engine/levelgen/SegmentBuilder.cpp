/*
 * Finds a builder's segment by searching up the object tree on each call.
 */
#include "engine/levelgen/SegmentBuilder.h"

#include "engine/levelgen/LevelSegment.h"
#include "engine/scene/GameObject.h"

namespace engine {

LevelSegment* SegmentBuilder::segment() const { return gameObject().GetComponentInParent<LevelSegment>(); }

}  // namespace engine

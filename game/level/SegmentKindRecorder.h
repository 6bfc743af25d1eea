#pragma once
// A segment builder that writes on its segment the kind the level sequence chose for
// it. The kit asks the sequence for a template and builds the segment before it asks
// again, so while the segment is built the sequence's last choice is this segment's
// kind. Segments of a template list (no kind) are left without one.
#include <string>

#include "engine/levelgen/SegmentBuilder.h"

class SegmentKindRecorder : public engine::SegmentBuilder {
 public:
  void Build() override;
  std::string TypeName() const override { return "SegmentKindRecorder"; }
};

#pragma once
// True while the last segment the hero was projected onto is the end-of-level
// multiplier area (a segment tagged "EOLM"). Runs on the game hub; an agent that
// carries the projector itself also serves.
#include "engine/flow/ConditionTask.h"

class HeroIsOnEOLMSegment final : public engine::flow::ConditionTask {
 public:
  static constexpr const char* kTag = "EOLM";

 protected:
  bool OnCheck() override;
};

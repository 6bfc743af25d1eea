#pragma once
// Finds a line through a segment for a player who steers well: a schedule of
// skate spreads (each skate's distance from the centre line, 0.5 closed to 2
// fully spread) that keeps both skates on ground and off hazards, changes no
// faster than a quick drag can, and carries the hero over every gap it flies. Of
// the lines that do, it keeps the one farthest from edges and hazards.
//
// It works in path space on the layout's lanes and blockers, the same data the
// segment is built from. The search is a forward sweep over distance samples
// keeping, for every spread that can still be reached, the safest way there; the
// line is read back from the last sample. Every template must start with a stretch where any spread
// is safe, so segments can follow each other in any order.
#include <string>
#include <vector>

#include "game/level/templates/SegmentLayout.h"

struct PassRules {
  float minSpread = 0.5f;
  float maxSpread = 2.0f;
  float spreadStep = 0.05f;
  float skateRadius = 0.25f;      // what touches a hazard around a skate
  float bodyHalfWidth = 0.35f;    // the body between the skates
  float bodyClearance = 0.8f;     // hazards lower than this pass under the body
  float maxSpreadRate = 0.5f;     // spread change per unit of distance a quick drag manages
  float sampleStep = 0.25f;
  float openingLength = 2.0f;     // the first stretch where every spread must be safe
  float gravity = 9.81f;
  float fallMargin = 0.35f;       // the hero dies this far below the path
  float comfortClearance = 0.3f;  // clearance beyond this is no safer
};

struct PassLine {
  bool found = false;
  std::string problem;         // why not, naming the distance and the piece
  std::vector<float> distance;  // samples along the path
  std::vector<float> spread;    // each skate's offset from the centre at that sample

  // The skates' split value (0 closed, 1 fully spread) at a distance.
  float SplitAt(float s, const PassRules& rules = {}) const;
};

class PassabilityChecker {
 public:
  explicit PassabilityChecker(PassRules rules = {}) : rules_(rules) {}
  PassLine Check(const SegmentLayout& layout) const;
  const PassRules& rules() const { return rules_; }

 private:
  std::string CheckFlight(const SegmentLayout& layout, const FlightSpan& flight) const;
  bool InFlight(const SegmentLayout& layout, float s) const;
  // What a skate at a distance can meet: the lateral ranges of ground under it (widened by the
  // edge margin) and of hazards beside it (widened by a skate), in the layout's order.
  struct Near {
    std::vector<engine::Vector2> ground;
    std::vector<engine::Vector2> hazards;
  };
  void NearAt(const SegmentLayout& layout, float s, Near& near) const;
  // For a skate pair at each of `spreads`, how far the nearer skate is from losing its ground or
  // touching a hazard (< 0: it has), into out[0..spreads.size()); `ground` is room to work in.
  void Clearances(const Near& near, const std::vector<float>& spreads, std::vector<float>& ground, float* out) const;
  // Empty when a skate pair at this spread is safe at s, else what is wrong.
  std::string Problem(const SegmentLayout& layout, float s, float spread) const;

  PassRules rules_;
};

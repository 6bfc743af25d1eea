#pragma once
// One template of a segment kind, with its weight among the kind's templates.
#include <string>

class LevelSegmentAsset {
 public:
  std::string segmentRepresentation;  // the template, by name
  float spawnWeight = 1.0f;
  bool isNew = false;  // belongs to the set of new obstacles, held back unless those are enabled

  void SetRepresentation(std::string representation) { segmentRepresentation = std::move(representation); }
};

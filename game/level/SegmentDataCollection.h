#pragma once
// The seconds the hero took to ride each segment, by the segment's recorded name, for
// balancing. Filled by SegmentTimeRecorder, read by LevelDataRecorder and the record and
// report tools; never part of the player's save.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"

struct SegmentData {
  std::string SegmentName;
  float SegmentLengthSeconds = 0.0f;
};

class SegmentDataCollection : public engine::DataAsset {
 public:
  std::vector<SegmentData> data;
  const std::vector<SegmentData>& Data() const { return data; }

  // The first record of that name; a new one (0 seconds) appended when there is none.
  SegmentData& GetData(std::string_view key);
  // Ascending by name; records of the same name keep their order.
  void SortByName();

  // A segment's recorded name: its scene object's name without the marker the engine adds
  // to instantiated copies ("(Clone)"), which is the template's name. A name that does not
  // end in the marker (shorter than it, or renamed) is kept whole.
  static std::string RecordedName(std::string_view objectName);
};

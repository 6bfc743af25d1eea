/*
 * Finds records by a linear search on the exact name, so GetData adds a name only once.
 */
#include "game/level/SegmentDataCollection.h"

#include <algorithm>

namespace {
constexpr std::string_view kCloneMarker = "(Clone)";
}

SegmentData& SegmentDataCollection::GetData(std::string_view key) {
  for (SegmentData& d : data)
    if (d.SegmentName == key) return d;
  // Growing the vector can move the records, so a reference from an earlier call must not be kept
  // across this one.
  data.push_back(SegmentData{std::string(key), 0.0f});
  return data.back();
}

void SegmentDataCollection::SortByName() {
  std::stable_sort(data.begin(), data.end(),
                   [](const SegmentData& a, const SegmentData& b) { return a.SegmentName < b.SegmentName; });
}

std::string SegmentDataCollection::RecordedName(std::string_view objectName) {
  // The size test comes first because substr would throw on a wrapped-round start; "Ramp(Clone)"
  // gives "Ramp".
  if (objectName.size() >= kCloneMarker.size() && objectName.substr(objectName.size() - kCloneMarker.size()) == kCloneMarker)
    objectName.remove_suffix(kCloneMarker.size());
  return std::string(objectName);
}

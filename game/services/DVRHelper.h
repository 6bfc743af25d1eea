#pragma once
// Turns the list-valued remote key into numbers.
#include <cstdint>
#include <string_view>
#include <vector>

struct DVRHelper {
  // The heart balances of the seasonal event's gifts, from S_EVENT_JIGSAW_PIECE_REQUIREMENT.
  static std::vector<int32_t> EventJigsawPieceRequirement();
  // One entry per underscore-separated piece (empty pieces included); a piece that is
  // not a 32-bit decimal integer gives 0.
  static std::vector<int32_t> ParseRequirement(std::string_view text);
};

/*
 * Holds the exact text of the segment kind names as compile-time constants and tests a name
 * against them. IsKnown walks All, so a new name has to go both among the constants and into All,
 * or it is reported as unknown. The text uses hyphens where the identifiers use underscores, so
 * the two are not interchangeable.
 */
#pragma once
// The names of the segment kinds, as their assets are named.
#include <array>
#include <string_view>

struct UnlockableSegmentNames {
  static constexpr std::string_view Straight_Flat_Hazards = "Straight-Flat-Hazards";
  static constexpr std::string_view Straight_Flat_Rails = "Straight-Flat-Rails";
  static constexpr std::string_view Straight_Flat_Hole = "Straight-Flat-Hole";
  static constexpr std::string_view Straight_Flat_Boost_Hazards = "Straight-Flat-Boost-Hazards";
  static constexpr std::string_view Straight_Flat_Boost_Ramp = "Straight-Flat-Boost-Ramp";
  static constexpr std::string_view Straight_Slope_Hazards = "Straight-Slope-Hazards";
  static constexpr std::string_view Straight_Slope_Rails = "Straight-Slope-Rails";
  static constexpr std::string_view Straight_Slope_Ramps_Rails = "Straight-Slope-Ramps-Rails";
  static constexpr std::string_view Straight_Loop = "Straight-Loop";
  static constexpr std::string_view Straight_Bump_Empty = "Straight-Bump-Empty";
  static constexpr std::string_view Straight_Jump_Empty = "Straight-Jump-Empty";
  // This name and the next begin with "Corners", the three after them with "Corner", so a test for
  // the prefix "Corner-" would miss these two.
  static constexpr std::string_view Corners_Flat_Empty = "Corners-Flat-Empty";
  static constexpr std::string_view Corners_Flat_Rails = "Corners-Flat-Rails";
  static constexpr std::string_view Corner_Flat_Boost = "Corner-Flat-Boost";
  static constexpr std::string_view Corner_Slope_Empty = "Corner-Slope-Empty";
  static constexpr std::string_view Corner_Slope_Rails = "Corner-Slope-Rails";
  // From here on the GemRush prefix comes first, so a test for "Straight-" or "Corner-" at the
  // start of a name passes these five by.
  static constexpr std::string_view GemRush_Corner_Flat_Gems = "GemRush-Corner-Flat-Gems";
  static constexpr std::string_view GemRush_Straight_Flat_Gems = "GemRush-Straight-Flat-Gems";
  static constexpr std::string_view GemRush_Straight_Loop_Gems = "GemRush-Straight-Loop-Gems";
  static constexpr std::string_view GemRush_Straight_Slope_Gems = "GemRush-Straight-Slope-Gems";
  static constexpr std::string_view GemRush_Straight_Slope_Ramp_Gems = "GemRush-Straight-Slope-Ramp-Gems";

  // Every kind name: straights, corners, then gem-rush kinds.
  static constexpr std::array<std::string_view, 21> All = {
      Straight_Flat_Hazards,
      Straight_Flat_Rails,
      Straight_Flat_Hole,
      Straight_Flat_Boost_Hazards,
      Straight_Flat_Boost_Ramp,
      Straight_Slope_Hazards,
      Straight_Slope_Rails,
      Straight_Slope_Ramps_Rails,
      Straight_Loop,
      Straight_Bump_Empty,
      Straight_Jump_Empty,
      Corners_Flat_Empty,
      Corners_Flat_Rails,
      Corner_Flat_Boost,
      Corner_Slope_Empty,
      Corner_Slope_Rails,
      GemRush_Corner_Flat_Gems,
      GemRush_Straight_Flat_Gems,
      GemRush_Straight_Loop_Gems,
      GemRush_Straight_Slope_Gems,
      GemRush_Straight_Slope_Ramp_Gems,
  };

  // Compares whole names, case included: "Straight-Loop" is known, "straight-loop" and "Straight"
  // are not. The scan is linear and stops at the first match.
  static bool IsKnown(std::string_view name) {
    for (std::string_view n : All) {
      if (n == name) return true;
    }
    return false;
  }
};

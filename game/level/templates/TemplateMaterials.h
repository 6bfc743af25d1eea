#pragma once
// The materials segment pieces are drawn with. Surfaces that follow the theme
// take their tint from the theme's live colours through shader globals, so a
// theme change recolours every built segment at once.
#include <string_view>

struct TemplateMaterials {
  static constexpr std::string_view GroundTint = "_GroundColor";
  static constexpr std::string_view BuildingTint = "_BuildingColor";
  static constexpr std::string_view HazardTint = "_HazardColor";
  static constexpr std::string_view WaterTint = "_WaterColor";

  // Sets up the "World/..." materials in the material library (idempotent).
  static void Ensure();

  // Ensures once for a batch of builds that would each ask again (a segment and its pickups):
  // while one lives, Ensure does nothing more. Nothing in such a build touches these materials.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

 private:
  static int batches_;
};

#pragma once
// Layers and tags that segment pieces are built on. The hero's ground checks cast
// against GroundMask(); its motor knows ramps and boost pads by their layers; the
// hero core reacts to the tags of the volumes it enters.
#include "engine/physics/LayerMask.h"

struct TemplateLayers {
  static constexpr int Ground = 8;
  static constexpr int Rails = 9;
  static constexpr int Hazards = 10;
  static constexpr int Collectables = 11;
  static constexpr int Volumes = 12;  // non-solid trigger volumes: obstacles, finish, end area, cells
  static constexpr int Scenery = 13;  // drawn only: supports, arches, markers
  static constexpr int Ramps = 20;
  static constexpr int SpeedBoost = 21;

  // What the skates stand on.
  static engine::LayerMask GroundMask() { return engine::LayerMask::Of({Ground, Rails, Ramps, SpeedBoost}); }
  // Gives the layers their names (idempotent) so masks can be written by name.
  static void RegisterNames();
};

struct TemplateTags {
  static constexpr const char* Hazard = "Hazard";
  static constexpr const char* LevelComplete = "LevelComplete";
  static constexpr const char* Eolm = "EOLM";
  static constexpr const char* LandingCell = "LandingCell";
  static constexpr const char* Obstacle = "Obstacle";
};

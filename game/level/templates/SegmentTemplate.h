#pragma once
// A segment template as authored in content/templates: a short local path and
// the pieces laid along it. Positions along the path are distances from its
// start (a negative distance counts back from its end); lateral positions are
// offsets from the centre line, positive to the hero's right.
//
// A file holds either a segment ("path" and "pieces") or a pickup ("pickup":
// the gem, heart and key templates). Reading is strict: an unknown field, a
// missing one or a value out of range throws a ContentError naming the file,
// the piece and the field.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class FieldReader;
}

enum class PieceKind {
  Ground,        // a solid strip the skates ride (surface "ground" or "ramp")
  Rails,         // two rails, spacing from start to end
  Hole,          // cuts the middle of the ground strips
  Hazard,        // a kill volume at one spot (low ones pass between spread skates)
  SideHazards,   // kill walls at both sides, a gap in the middle for closed skates
  Gems,          // a row of gems
  GemSpots,      // spots where the level's gem builder may place gems
  Boost,         // a boost pad lying on the ground
  Flight,        // a stretch the hero crosses in the air (jumps, ramp exits)
  LaunchPad,     // a pad that throws the hero to a target further along
  LandingCells,  // the end area's row of multiplier cells
  Finish,        // the level-complete line
  EndArea,       // the volume of the end-of-level multiplier area
  Scenery,       // drawn only: buildings, arches, posts
  Sensor,        // senses the hero passing and acts (sound, event, gems)
};

// What a sensor, or a passed obstacle, does when the hero comes by. Each field is
// optional; an action may do several things.
struct PieceAction {
  std::string sound;   // a sound group to play
  std::string raise;   // an event channel to raise
  std::string haptic;  // a haptic to play
  int pay = 0;         // gems paid into the hero's accounts

  void Read(engine::FieldReader& r);
};

// How a sensor senses (one kind of awareness sensor each).
enum class SenseKind { Trigger, Volume, Ray, Box, Sphere, Camera };

const char* PieceKindName(PieceKind kind);

struct TemplatePiece {
  PieceKind kind = PieceKind::Ground;
  std::string label;  // "pieces[3] (rails)", for messages
  float from = 0.0f;
  float to = 0.0f;
  // Lateral range (ground, boost, launch pad, gems from x[0] to x[1]).
  engine::Vector2 x{-3.0f, 3.0f};
  bool ramp = false;              // ground: on the ramp layer
  engine::Vector2 spacing{2, 2};  // rails: centre-to-centre at from and at to
  float width = 0.0f;             // hole, hazard, side-hazard gap
  float length = 0.6f;            // hazard extent along the path
  float height = 0.5f;            // hazard, scenery, gems above the surface
  std::string style;              // look of hazards and scenery
  float every = 2.0f;             // gems, spots, scenery spacing
  float arc = 0.0f;               // gems: extra height at the middle of the row
  float minSpeed = 15.0f;         // flight: slowest speed the hero can arrive with
  bool landsOnNext = false;       // flight: ends on the next segment's start
  float target = 0.0f;            // launch pad: distance of the landing spot
  float reachTime = 1.2f;         // launch pad: seconds in the air
  int count = 0;                  // landing cells
  float side = 0.0f;              // scenery: which side (-1 left, 1 right, 0 both)
  float spin = 90.0f;             // scenery "pinwheel": degrees a second
  float rise = 0.5f;              // scenery "balloon": how far it rises each frame, x 0.02
  // Sensor: how it senses, how far (sphere radius, camera range), and when it acts.
  SenseKind sense = SenseKind::Trigger;
  float radius = 2.0f;
  bool onExit = false;  // acts when the hero leaves it, not when the hero comes in
  std::vector<PieceAction> does;
  // Hazards, side hazards, holes and rails: what happens when the hero is past them.
  std::vector<PieceAction> passed;

  void Read(engine::FieldReader& r);
};

enum class PickupKind { Gem, Heart, Key };

struct PickupTemplate {
  PickupKind kind = PickupKind::Gem;
  std::string shape = "Gem";
  std::string material;
  engine::Vector3 size{0.6f, 0.6f, 0.6f};
  float radius = 0.6f;  // trigger sphere
  float spin = 90.0f;   // degrees per second

  void Read(engine::FieldReader& r);
};

class SegmentTemplate {
 public:
  std::string name;
  std::string file;  // the file it came from, for messages
  bool isPickup = false;
  PickupTemplate pickup;
  std::vector<engine::Vector3> path;  // local control points
  std::vector<TemplatePiece> pieces;
  float pathLength = 0.0f;  // filled by the layout

  // Half width of the world a segment may occupy beside its path.
  static constexpr float kMaxLateral = 8.0f;
  // Path points and distances along a template stay within this many metres of its start.
  static constexpr float kMaxExtent = 2000.0f;
  // The most gems, spots or scenery pieces one row of a template lays.
  static constexpr float kMaxRepeats = 500.0f;

  static SegmentTemplate FromJson(const nlohmann::json& json, const std::string& file);
  static SegmentTemplate Load(const std::filesystem::path& file);
};

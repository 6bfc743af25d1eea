#pragma once
// Where a template's pieces end up. The layout turns the pieces into two views
// of the same thing: the parts to build (shape, material, collider, layer, tag,
// pose local to the segment) and the lanes in path space (what a skate at a
// lateral offset has under it, what would kill it, where the hero flies), so the
// built segment and the passability check can never disagree.
//
// Distances are resolved here (negative ones count back from the path's end)
// and checked against the path: a piece outside its path is a ContentError
// naming the file, the piece and the field.
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplinePath.h"
#include "game/level/templates/SegmentTemplate.h"

enum class PartRole {
  Surface, Rail, RailPost, Hazard, Obstacle, Gem, GemSpot, BoostPad, LaunchPad, LandingCell, Finish, EndArea, Scenery, Sensor
};

enum class PartCollider { None, Box, Sphere };

struct LayoutPart {
  PartRole role = PartRole::Surface;
  std::string name;
  std::string group;  // child of the segment root that holds it
  engine::Vector3 position{0.0f};
  engine::Quaternion rotation{1, 0, 0, 0};
  engine::PrimitiveShape shape = engine::PrimitiveShape::Box;
  engine::Vector3 size{1.0f};  // drawn size; empty parts draw nothing
  std::string material;
  engine::Color color{1, 1, 1, 1};  // for parts with a material of their own (cells)
  bool draws = true;
  PartCollider collider = PartCollider::None;
  engine::Vector3 colliderSize{1.0f};
  engine::Vector3 colliderCenter{0.0f};
  bool trigger = false;
  int layer = 0;
  std::string tag = "Untagged";
  float value = 0.0f;                // landing cell multiplier, launch pad reach time
  engine::Vector3 target{0.0f};      // launch pad landing spot; a ray or box sensor's far end
  // The template piece the part comes from (index into its pieces), for obstacles and sensors.
  int piece = -1;
};

// A lateral range of solid surface along a stretch, linear in distance.
struct Lane {
  float from = 0.0f, to = 0.0f;
  engine::Vector2 xFrom{0, 0}, xTo{0, 0};
  bool ramp = false;
  engine::Vector2 At(float s) const;
};

// A kill volume in path space.
struct Blocker {
  float from = 0.0f, to = 0.0f;
  engine::Vector2 x{0, 0};
  float height = 0.0f;
  std::string label;
};

struct FlightSpan {
  float from = 0.0f, to = 0.0f;
  float minSpeed = 15.0f;
  bool landsOnNext = false;
  bool launched = false;  // thrown by a launch pad (exact arc) rather than rolling off a lip
  float reachTime = 0.0f;
  float targetHeight = 0.0f;
  std::string label;
};

struct PathFrame {
  engine::Vector3 position{0.0f};
  engine::Vector3 forward{0, 0, 1};
  engine::Vector3 up{0, 1, 0};
  engine::Vector3 right() const { return glm::cross(up, forward); }
  engine::Vector3 At(float x, float height) const { return position + right() * x + up * height; }
  engine::Quaternion rotation() const { return engine::LookRotation(forward, up); }
};

class SegmentLayout {
 public:
  static constexpr float kFrameStep = 0.25f;

  explicit SegmentLayout(const SegmentTemplate& source);

  const SegmentTemplate& source() const { return *source_; }
  float length() const { return length_; }
  // The path's frame at a distance from its start (clamped to the path), local to the segment.
  PathFrame FrameAt(float distance) const;
  const std::vector<engine::Vector3>& pathPoints() const { return source_->path; }
  // The path's control points with the up each one carries, for the built segment's path.
  const std::vector<engine::SplinePoint>& splinePoints() const { return splinePoints_; }

  const std::vector<LayoutPart>& parts() const { return parts_; }
  const std::vector<Lane>& lanes() const { return lanes_; }
  const std::vector<Blocker>& blockers() const { return blockers_; }
  const std::vector<FlightSpan>& flights() const { return flights_; }
  bool hasRamp() const { return hasRamp_; }

 private:
  float Resolve(const TemplatePiece& p, const char* field, float distance) const;
  void Lay(const TemplatePiece& p, int index, const std::vector<TemplatePiece>& holes);
  void AddSensor(const TemplatePiece& p, int index);
  void AddStrip(PartRole role, const std::string& name, const std::string& group, float from, float to,
                engine::Vector2 xFrom, engine::Vector2 xTo, float top, float thickness, const std::string& material,
                int layer, bool trigger, const std::string& tag, float maxChunk);
  void AddObstacle(const TemplatePiece& p, float from, float to);
  int piece_ = -1;  // the piece being laid

  const SegmentTemplate* source_;
  float length_ = 0.0f;
  std::vector<PathFrame> frames_;
  std::vector<engine::SplinePoint> splinePoints_;
  std::vector<LayoutPart> parts_;
  std::vector<Lane> lanes_;
  std::vector<Blocker> blockers_;
  std::vector<FlightSpan> flights_;
  bool hasRamp_ = false;
};

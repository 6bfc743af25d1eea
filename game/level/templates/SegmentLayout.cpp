/*
 * Turns a segment template into plain data: evenly stepped path frames, the lanes, blockers and
 * flights that the passability check reads, and the parts to build. The constructor first samples
 * the path, then resolves the pieces' distances against its length, gathers the holes and lays the
 * pieces in template order. That order matters, since distances need the length and ground needs
 * the holes. Lay appends to the lists, with AddStrip bending flat pieces along the path as runs of
 * boxes. Lanes and parts come from the same numbers, so what is checked and what is built agree.
 */
#include "game/level/templates/SegmentLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/ContentError.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePath.h"
#include "game/level/templates/TemplateLayers.h"

using namespace engine;

namespace {

constexpr float kRoadEdge = 3.4f;      // side walls reach past the widest ground
constexpr float kRailWidth = 0.5f;     // what a skate can stand on
constexpr float kChunkOverlap = 0.06f;  // hides cracks between consecutive boxes

float AngleBetween(const Vector3& a, const Vector3& b) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; a NaN
  // angle would pass AddStrip's "greater than 1.5" tests as if the path were straight.
  float c = glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

Vector2 LerpRange(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// Cheap deterministic variety for scenery heights.
float Jitter(int i) {
  // The fraction of a large scaled sine: the same index gives the same height on each build.
  // Subtracting the floor keeps negative values in range too, so -0.25 becomes 0.75.
  float v = std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f;
  return v - std::floor(v);
}

// An unlisted style quietly becomes a box, unlike scenery styles, which are rejected in Lay.
PrimitiveShape HazardShape(const std::string& style) {
  if (style == "cone" || style == "spikes") return PrimitiveShape::Pyramid;
  if (style == "pillar") return PrimitiveShape::Cylinder;
  return PrimitiveShape::Box;
}

}  // namespace

// The clamp lets a caller ask slightly outside the lane, as the passability check does within its
// tolerance, and get the range at the nearer end. A lane from 4 to 8 whose left edge goes from 0
// to 1 has it at 0.5 at distance 6.
Vector2 Lane::At(float s) const {
  float t = to > from ? Mathf::Clamp01((s - from) / (to - from)) : 0.0f;
  return LerpRange(xFrom, xTo, t);
}

SegmentLayout::SegmentLayout(const SegmentTemplate& source) : source_(&source) {
  if (source.isPickup) throw ContentError::At(source.file, source.name, "path", "a segment template with a path");
  {
    // The scene exists only to host a path component and ends with this block, so points, length
    // and frames are copied into members before then.
    Scene scratch("TemplateLayout");
    GameObject& holder = scratch.CreateObject("Path");
    std::vector<SplinePoint> points;
    for (const Vector3& p : source.path) points.push_back({p, Vector3{0.0f}});
    SplinePath& path = holder.AddComponent<SplinePath>(points);
    path.SetSamplingPrecision(0.98);
    path.Rebuild();
    // Every control point gets the up the path chose there. The level's joined path is pulled
    // to authored ups, so it then carries these same ups wherever and however the segment is
    // placed (on a slope or after a turn), and the skates meet the ground this layout builds.
    // The curve does not depend on the ups, so the path keeps it and works out only its ups again.
    std::vector<Vector3> ups;
    ups.reserve(points.size());
    double from = 0.0;
    for (SplinePoint& point : points) {
      // Each search starts at the percent found for the previous point. Where the path passes
      // close to itself, as in a loop, a later control point then cannot match an earlier stretch.
      SplineSample at = path.Project(point.position, from, 1.0);
      from = at.percent;
      point.normal = at.up;
      ups.push_back(at.up);
    }
    // Has to come before the sampling below, so that the frames carry the final ups.
    path.SetPointNormals(ups);
    splinePoints_ = points;
    length_ = static_cast<float>(path.length());
    int steps = std::max(1, static_cast<int>(std::ceil(length_ / kFrameStep)));
    frames_.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
      // The last step may overshoot when the length is not a whole number of steps; the minimum
      // puts the last frame on the path's end.
      double d = std::min<double>(length_, i * kFrameStep);
      SplineSample s = path.Evaluate(path.PercentAtDistance(d));
      frames_.push_back({s.position, s.forward, s.up});
    }
  }

  // Works on a copy because the distances are rewritten below; the template keeps its authored
  // values. The order is unchanged, so an index into this copy also fits the template's list.
  std::vector<TemplatePiece> pieces = source.pieces;
  for (TemplatePiece& p : pieces) {
    if (p.kind == PieceKind::Hazard || p.kind == PieceKind::LaunchPad || p.kind == PieceKind::Finish ||
        p.kind == PieceKind::Sensor) {
      p.from = p.to = Resolve(p, "at", p.from);
    } else if (p.kind == PieceKind::LandingCells) {
      p.from = Resolve(p, "from", p.from);
      // The start must already be resolved: on a path of 45, a start of -30 becomes 15, and ten
      // cells of length 3 then end at 45. An overrun is blamed on "count", as there is no authored
      // end.
      p.to = Resolve(p, "count", p.from + p.count * p.length);
    } else {
      p.from = Resolve(p, "from", p.from);
      p.to = Resolve(p, "to", p.to);
      // Compared after resolving, since raw values may count from opposite ends: on a path of 40,
      // from -5 to 3 means 35 to 3 and is rejected.
      if (p.to <= p.from)
        throw ContentError::At(source.file, source.name, p.label + ".to",
                               fmt::format("a distance past \"from\" ({:.2f}), found {:.2f}", p.from, p.to));
    }
    if (p.kind == PieceKind::LaunchPad) {
      p.target = Resolve(p, "target", p.target);
      if (p.target <= p.from)
        throw ContentError::At(source.file, source.name, p.label + ".target",
                               fmt::format("a landing spot past the pad ({:.2f}), found {:.2f}", p.from, p.target));
    }
  }
  // Collected before anything is laid, so a hole cuts ground that is listed ahead of it as well.
  std::vector<TemplatePiece> holes;
  for (const TemplatePiece& p : pieces)
    if (p.kind == PieceKind::Hole) holes.push_back(p);
  for (size_t i = 0; i < pieces.size(); ++i) Lay(pieces[i], static_cast<int>(i), holes);
}

// Turns an authored distance into one from the start of the path: on a path of 40, -5 becomes 35.
// An overshoot of up to 0.01 is accepted and clamped, so 40.005 gives 40; anything further is a
// content error naming the piece and field.
float SegmentLayout::Resolve(const TemplatePiece& p, const char* field, float distance) const {
  float d = distance < 0.0f ? length_ + distance : distance;
  if (d < -0.01f || d > length_ + 0.01f) {
    throw ContentError::At(source_->file, source_->name, p.label + "." + field,
                           fmt::format("a distance within the path (0 to {:.2f}, negative from its end), found {}",
                                       length_, distance));
  }
  return std::clamp(d, 0.0f, length_);
}

// Blends the two stored frames around a distance. Distances off either end give the end frame, so
// callers may ask past the path without a test of their own.
PathFrame SegmentLayout::FrameAt(float distance) const {
  float f = std::clamp(distance, 0.0f, length_) / kFrameStep;
  size_t i = std::min(static_cast<size_t>(f), frames_.size() - 1);
  // The last frame has no successor to blend with.
  if (i + 1 >= frames_.size()) return frames_.back();
  float t = f - static_cast<float>(i);
  const PathFrame& a = frames_[i];
  const PathFrame& b = frames_[i + 1];
  PathFrame out;
  out.position = a.position + (b.position - a.position) * t;
  out.forward = glm::normalize(a.forward + (b.forward - a.forward) * t);
  Vector3 up = a.up + (b.up - a.up) * t;
  // Blending leaves up neither of unit length nor square to forward. Its share along forward is
  // removed before normalising, since offsets and rotations are built on these axes.
  out.up = glm::normalize(up - out.forward * glm::dot(up, out.forward));
  return out;
}

// Covers a stretch of path with a run of boxes, each as long as the path stays nearly straight and
// maxChunk allows. A straight 40 units with maxChunk 16 gives boxes of 16, 16 and 8. `top` is the
// height of the upper face above the path; the thickness goes down from there. One call may add
// several parts, so callers that adjust the result note parts_.size() first and loop from it.
void SegmentLayout::AddStrip(PartRole role, const std::string& name, const std::string& group, float from, float to,
                             Vector2 xFrom, Vector2 xTo, float top, float thickness, const std::string& material,
                             int layer, bool trigger, const std::string& tag, float maxChunk) {
  auto xAt = [&](float s) { return LerpRange(xFrom, xTo, to > from ? (s - from) / (to - from) : 0.0f); };
  float a = from;
  while (a < to - 1e-4f) {
    PathFrame fa = FrameAt(a);
    // The first half unit is taken however sharply the path bends, so the loop advances on tight
    // curves too.
    float b = std::min(a + 0.5f, to);
    // Grow the chunk while the path stays straight under it.
    while (b < to) {
      float next = std::min(b + 0.5f, to);
      PathFrame fn = FrameAt(next);
      // Angles are measured from the chunk's start rather than the previous step, so a long gentle
      // curve cannot add up unnoticed beyond 1.5 degrees.
      if (next - a > maxChunk || AngleBetween(fa.forward, fn.forward) > 1.5f || AngleBetween(fa.up, fn.up) > 1.5f)
        break;
      b = next;
    }
    PathFrame fb = FrameAt(b);
    Vector2 xa = xAt(a), xb = xAt(b);
    Vector3 a0 = fa.At(xa.x, top), a1 = fa.At(xa.y, top), b0 = fb.At(xb.x, top), b1 = fb.At(xb.y, top);
    Vector3 forward = glm::normalize((b0 + b1) * 0.5f - (a0 + a1) * 0.5f);
    Vector3 up = fa.up + fb.up;
    // The sum of both ends' ups is made square to the chunk's own direction, so the three axes
    // form a proper rotation.
    up = glm::normalize(up - forward * glm::dot(up, forward));
    Vector3 right = glm::cross(up, forward);
    // A box has one width, so a tapering chunk takes that of its wider end. Its length likewise
    // follows the longer side in a bend, plus the overlap.
    float width = std::max(glm::dot(a1 - a0, right), glm::dot(b1 - b0, right));
    float len = std::max(glm::dot(b0 - a0, forward), glm::dot(b1 - a1, forward)) + kChunkOverlap;
    LayoutPart part;
    part.role = role;
    part.name = name;
    part.group = group;
    // The corners lie on the upper face, so the centre drops by half the thickness. Ground with
    // top 0 and thickness 0.6 is centred at -0.3.
    part.position = (a0 + a1 + b0 + b1) * 0.25f - up * (thickness * 0.5f);
    part.rotation = LookRotation(forward, up);
    part.size = {width, thickness, len};
    part.material = material;
    part.layer = layer;
    part.tag = tag;
    part.trigger = trigger;
    part.collider = PartCollider::Box;
    part.colliderSize = part.size;
    parts_.push_back(std::move(part));
    a = b;
  }
}

// Adds an undrawn trigger across the whole road, 3 units high, reaching half a unit past the piece
// at both ends but not off the path. A hazard 1 long at 10 is passed as 9.5 to 10.5 and gets a
// volume from 9 to 11. It marks the parts with piece_, so Lay must have set that for the current
// piece.
void SegmentLayout::AddObstacle(const TemplatePiece& p, float from, float to) {
  from = std::max(0.0f, from - 0.5f);
  to = std::min(length_, to + 0.5f);
  size_t first = parts_.size();
  AddStrip(PartRole::Obstacle, "Obstacle", "Volumes", from, to, {-kRoadEdge, kRoadEdge}, {-kRoadEdge, kRoadEdge}, 3.0f,
           3.0f, "", TemplateLayers::Volumes, true, TemplateTags::Obstacle, 40.0f);
  for (size_t i = first; i < parts_.size(); ++i) {
    parts_[i].draws = false;
    parts_[i].name = "Obstacle " + p.label;
    parts_[i].piece = piece_;
  }
}

// A sensor draws nothing. Trigger kinds are a box volume over the lateral range; the ray
// and the box sweep across the road from its left end to its right end; the sphere and the
// camera sit at the range's middle, the camera looking back down the path at who comes.
void SegmentLayout::AddSensor(const TemplatePiece& p, int index) {
  PathFrame f = FrameAt(p.from);
  LayoutPart part;
  part.role = PartRole::Sensor;
  part.name = std::string("Sensor ") + p.label;
  part.group = "Sensors";
  part.draws = false;
  part.piece = index;
  part.layer = TemplateLayers::Volumes;
  part.value = p.radius;
  const float centre = (p.x.x + p.x.y) * 0.5f;
  part.rotation = f.rotation();
  switch (p.sense) {
    case SenseKind::Trigger:
    case SenseKind::Volume:
      // A volume stands on the road, so its centre is at half the height; the sphere and camera
      // below use the full height as their own position. With height 2 that is 1 against 2.
      part.position = f.At(centre, p.height * 0.5f);
      part.collider = PartCollider::Box;
      part.colliderSize = {p.x.y - p.x.x, p.height, p.length};
      part.trigger = true;
      break;
    case SenseKind::Ray:
    case SenseKind::Box:
      part.position = f.At(p.x.x, p.height * 0.5f);
      part.target = f.At(p.x.y, p.height * 0.5f);
      part.size = {0.2f, p.height, p.length};  // the box swept across
      break;
    case SenseKind::Sphere:
      part.position = f.At(centre, p.height);
      break;
    case SenseKind::Camera:
      part.position = f.At(centre, p.height);
      part.rotation = LookRotation(-f.forward, f.up);
      break;
  }
  parts_.push_back(std::move(part));
}

// Expects a piece whose distances are already resolved, and its index in the template's list. One
// piece may add to several lists at once.
void SegmentLayout::Lay(const TemplatePiece& p, int index, const std::vector<TemplatePiece>& holes) {
  const std::string ground = "Ground";
  piece_ = index;
  switch (p.kind) {
    case PieceKind::Sensor:
      AddSensor(p, index);
      break;
    case PieceKind::Ground: {
      // Ground is sliced at each hole edge inside it, then narrowed slice by slice. Ground from 0
      // to 20, x -3 to 3, with a hole 2 wide from 8 to 12 gives cuts 0, 8, 12, 20; the middle
      // slice keeps -3 to -1 and 1 to 3, the others their full width.
      std::vector<float> cuts{p.from, p.to};
      for (const TemplatePiece& h : holes)
        for (float c : {h.from, h.to})
          if (c > p.from && c < p.to) cuts.push_back(c);
      std::sort(cuts.begin(), cuts.end());
      for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        float a = cuts[i], b = cuts[i + 1];
        // Holes that share an edge leave duplicate cuts and so empty slices.
        if (b - a < 1e-3f) continue;
        std::vector<Vector2> spans{p.x};
        for (const TemplatePiece& h : holes) {
          // With cuts at the hole edges, a slice lies wholly inside or wholly outside a hole; the
          // tolerance only absorbs rounding and skipped slivers.
          if (h.from > a + 1e-3f || h.to < b - 1e-3f) continue;
          std::vector<Vector2> kept;
          for (Vector2 s : spans) {
            // What remains left and right of the hole, which is centred on the path. A hole at
            // least as wide as the span leaves nothing, and further holes narrow what earlier ones
            // left.
            if (s.x < -h.width * 0.5f) kept.push_back({s.x, std::min(s.y, -h.width * 0.5f)});
            if (s.y > h.width * 0.5f) kept.push_back({std::max(s.x, h.width * 0.5f), s.y});
          }
          spans = kept;
        }
        for (Vector2 s : spans) {
          // Slivers are dropped before both the lane and the strip are made, so the check never
          // counts on ground that is not built.
          if (s.y - s.x < 0.1f) continue;
          lanes_.push_back({a, b, s, s, p.ramp});
          AddStrip(PartRole::Surface, p.ramp ? "Ramp" : "Ground", ground, a, b, s, s, 0.0f, 0.6f,
                   p.ramp ? "World/Ramp" : "World/Ground", p.ramp ? TemplateLayers::Ramps : TemplateLayers::Ground,
                   false, "Untagged", 16.0f);
        }
      }
      hasRamp_ = hasRamp_ || p.ramp;
      break;
    }
    case PieceKind::Rails: {
      // Rails that converge or spread use chunks of at most 2 units, because each box keeps one
      // direction and width; parallel rails can run up to 16.
      bool varies = std::abs(p.spacing.x - p.spacing.y) > 1e-3f;
      for (float side : {-1.0f, 1.0f}) {
        // Spacing is between rail centres, x at the start and y at the end. A spacing of 2 puts
        // the left rail's centre at -1 and its lane from -1.25 to -0.75.
        Vector2 xa{side * p.spacing.x * 0.5f - kRailWidth * 0.5f, side * p.spacing.x * 0.5f + kRailWidth * 0.5f};
        Vector2 xb{side * p.spacing.y * 0.5f - kRailWidth * 0.5f, side * p.spacing.y * 0.5f + kRailWidth * 0.5f};
        lanes_.push_back({p.from, p.to, xa, xb, false});
        size_t first = parts_.size();
        AddStrip(PartRole::Rail, "Rail", "Rails", p.from, p.to, xa, xb, 0.0f, 0.3f, "World/Rail", TemplateLayers::Rails,
                 false, "Untagged", varies ? 2.0f : 16.0f);
        for (size_t i = first; i < parts_.size(); ++i) parts_[i].shape = PrimitiveShape::RailTube;
        // Posts carry the rails down into the ground below the segment.
        for (float s = p.from + 1.0f; s < p.to - 0.5f; s += 4.0f) {
          float c = side * (p.spacing.x + (p.spacing.y - p.spacing.x) * (s - p.from) / (p.to - p.from)) * 0.5f;
          PathFrame f = FrameAt(s);
          LayoutPart post;
          post.role = PartRole::RailPost;
          post.name = "Post";
          post.group = "Rails";
          // On level path a 6-unit post centred here ends 0.15 below the path, inside the
          // 0.3-thick rail.
          post.position = f.At(c, -3.15f);
          post.rotation = LookRotation(f.forward, Vec3::up);
          post.shape = PrimitiveShape::Cylinder;
          post.size = {0.14f, 6.0f, 0.14f};
          post.material = "World/Rail";
          post.layer = TemplateLayers::Scenery;
          parts_.push_back(std::move(post));
        }
      }
      AddObstacle(p, p.from, p.to);
      break;
    }
    // A hole draws nothing itself; the gap comes from the Ground case, and only the obstacle
    // volume is added here.
    case PieceKind::Hole:
      AddObstacle(p, p.from, p.to);
      break;
    case PieceKind::Hazard: {
      float centre = (p.x.x + p.x.y) * 0.5f;
      // The check uses the lateral range p.x, while the part below is p.width wide around that
      // range's middle, so a change to one has to be matched in the other.
      blockers_.push_back({p.from - p.length * 0.5f, p.from + p.length * 0.5f, p.x, p.height, p.label});
      PathFrame f = FrameAt(p.from);
      LayoutPart part;
      part.role = PartRole::Hazard;
      part.name = p.style.empty() ? "Hazard" : "Hazard " + p.style;
      part.group = "Hazards";
      part.position = f.At(centre, p.height * 0.5f);
      part.rotation = f.rotation();
      part.shape = HazardShape(p.style);
      part.size = {p.width, p.height, p.length};
      part.material = "World/Hazard";
      part.collider = PartCollider::Box;
      part.colliderSize = part.size;
      part.trigger = true;
      part.layer = TemplateLayers::Hazards;
      part.tag = TemplateTags::Hazard;
      parts_.push_back(std::move(part));
      AddObstacle(p, p.from - p.length * 0.5f, p.from + p.length * 0.5f);
      break;
    }
    case PieceKind::SideHazards: {
      // Width here is the gap left open in the middle: with 3, the hazards cover -3.4 to -1.5 and
      // 1.5 to 3.4.
      float inner = p.width * 0.5f;
      // A height of 0.5 or less is replaced by 1.6, so 0.4 gives a wall of 1.6. The same value
      // goes to the blocker and the strip.
      float h = p.height > 0.5f ? p.height : 1.6f;
      for (Vector2 x : {Vector2{-kRoadEdge, -inner}, Vector2{inner, kRoadEdge}}) {
        blockers_.push_back({p.from, p.to, x, h, p.label});
        AddStrip(PartRole::Hazard, "Side hazard", "Hazards", p.from, p.to, x, x, h, h, "World/Hazard",
                 TemplateLayers::Hazards, true, TemplateTags::Hazard, 16.0f);
      }
      AddObstacle(p, p.from, p.to);
      break;
    }
    case PieceKind::Gems:
    case PieceKind::GemSpots: {
      bool spots = p.kind == PieceKind::GemSpots;
      float span = p.to - p.from;
      // The tolerance keeps the last item when added steps drift past the end: 0 to 10 every 2.5
      // gives five. `every` must be above zero for the loop to advance.
      for (float s = p.from; s <= p.to + 1e-3f; s += p.every) {
        float u = span > 0.0f ? (s - p.from) / span : 0.0f;
        float x = p.x.x + (p.x.y - p.x.x) * u;
        PathFrame f = FrameAt(s);
        LayoutPart part;
        part.role = spots ? PartRole::GemSpot : PartRole::Gem;
        part.name = spots ? "Spot" : "Gem";
        part.group = spots ? "GemSpots" : "Gems";
        // The sine lifts the row into an arch: height 0.5 with arc 2 is 0.5 at both ends and 2.5
        // in the middle.
        part.position = f.At(x, p.height + p.arc * std::sin(Mathf::PI * u));
        part.rotation = f.rotation();
        part.draws = false;
        part.layer = TemplateLayers::Collectables;
        parts_.push_back(std::move(part));
      }
      break;
    }
    case PieceKind::Boost: {
      // The pad counts as ground in its own right, so the check accepts skates on it even where no
      // ground piece lies beneath.
      lanes_.push_back({p.from, p.to, p.x, p.x, false});
      size_t first = parts_.size();
      AddStrip(PartRole::BoostPad, "Boost pad", "Boosts", p.from, p.to, p.x, p.x, 0.06f, 0.1f, "World/Boost",
               TemplateLayers::SpeedBoost, false, "Untagged", 16.0f);
      // Only the drawn height shrinks; AddStrip has already copied the full 0.1 into the collider.
      // Around the shared centre at 0.01 the pad is drawn from -0.01 to 0.03 but touched up to
      // 0.06.
      for (size_t i = first; i < parts_.size(); ++i) parts_[i].size.y = 0.04f;
      break;
    }
    case PieceKind::Flight:
      // No part is built: the span tells the check where the hero is in the air and the slowest
      // speed to assume at take-off.
      flights_.push_back({p.from, p.to, p.minSpeed, p.landsOnNext, false, 0.0f, 0.0f, p.label});
      break;
    case PieceKind::LaunchPad: {
      PathFrame f = FrameAt(p.from);
      float centre = (p.x.x + p.x.y) * 0.5f;
      LayoutPart pad;
      pad.role = PartRole::LaunchPad;
      pad.name = "Launch pad";
      pad.group = "LaunchPads";
      pad.position = f.At(centre, 0.04f);
      pad.rotation = f.rotation();
      pad.size = {p.x.y - p.x.x, 0.08f, 1.6f};
      pad.material = "World/LaunchPad";
      pad.collider = PartCollider::Box;
      // The trigger is 1.6 tall over a pad drawn 0.08 thick, and its centre is raised by half that
      // so it stands on the pad.
      pad.colliderSize = {p.x.y - p.x.x, 1.6f, 1.6f};
      pad.colliderCenter = {0, 0.8f, 0};
      pad.trigger = true;
      pad.layer = TemplateLayers::Volumes;
      pad.value = p.reachTime;
      // The same point that CheckFlight aims at, so the throw that is checked and the one that is
      // built share a target.
      pad.target = FrameAt(p.target).At(0.0f, p.height);
      parts_.push_back(std::move(pad));
      LayoutPart mark;
      mark.role = PartRole::Scenery;
      mark.name = "Landing mark";
      mark.group = "LaunchPads";
      PathFrame ft = FrameAt(p.target);
      mark.position = ft.At(0.0f, p.height + 0.03f);
      mark.rotation = ft.rotation();
      mark.shape = PrimitiveShape::Torus;
      mark.size = {2.2f, 0.08f, 2.2f};
      mark.material = "World/LaunchPad";
      mark.layer = TemplateLayers::Scenery;
      parts_.push_back(std::move(mark));
      // The zero is the minimum speed, which a launched flight does not use; its arc comes from
      // the reach time and the target height.
      flights_.push_back({p.from, p.target, 0.0f, false, true, p.reachTime, p.height, p.label});
      break;
    }
    case PieceKind::LandingCells: {
      // Farthest cell first: the area's gradient gives the last child "x 1".
      for (int i = p.count - 1; i >= 0; --i) {
        float a = p.from + i * p.length;
        // Five cells run from x 1.0 nearest to x 1.4 farthest. Their t is 0, 0.25, 0.5, 0.75 and
        // 1, so the middle one is exactly the warm colour.
        float multiplier = 1.0f + 0.1f * static_cast<float>(i);
        float t = p.count > 1 ? static_cast<float>(i) / static_cast<float>(p.count - 1) : 0.0f;
        Color cool{0.22f, 0.78f, 0.62f, 1}, warm{1.0f, 0.74f, 0.18f, 1}, hot{0.96f, 0.27f, 0.42f, 1};
        Color c = t < 0.5f ? cool + (warm - cool) * (t * 2.0f) : warm + (hot - warm) * ((t - 0.5f) * 2.0f);
        size_t first = parts_.size();
        AddStrip(PartRole::LandingCell, fmt::format("Cell x{:.1f}", multiplier), "LandingCells", a + 0.06f,
                 a + p.length - 0.06f, {-2.9f, 2.9f}, {-2.9f, 2.9f}, 0.025f, 0.03f, "World/LandingCell",
                 TemplateLayers::Volumes, true, TemplateTags::LandingCell, 40.0f);
        for (size_t k = first; k < parts_.size(); ++k) {
          LayoutPart& cell = parts_[k];
          cell.color = c;
          cell.value = multiplier;
          // Cells are drawn with gaps but sensed without them. On straight path a cell of length 3
          // is trimmed to 2.88, drawn 2.94 with the chunk overlap, and sensed over 3.06, so
          // neighbouring triggers meet.
          cell.colliderSize = {cell.size.x + 0.6f, 2.5f, cell.size.z + 0.12f};
          cell.colliderCenter = {0, 1.25f, 0};
        }
      }
      break;
    }
    case PieceKind::Finish: {
      PathFrame f = FrameAt(p.from);
      LayoutPart line;
      line.role = PartRole::Finish;
      line.name = "Finish line";
      line.group = "Volumes";
      line.position = f.At(0.0f, 0.02f);
      line.rotation = f.rotation();
      line.size = {6.0f, 0.02f, 0.8f};
      line.material = "World/FinishLine";
      line.collider = PartCollider::Box;
      // The line is drawn almost flat, but its trigger spans the road from edge to edge and stands
      // 4 high.
      line.colliderSize = {2.0f * kRoadEdge, 4.0f, 0.8f};
      line.colliderCenter = {0, 2.0f, 0};
      line.trigger = true;
      line.layer = TemplateLayers::Volumes;
      line.tag = TemplateTags::LevelComplete;
      parts_.push_back(std::move(line));
      for (float side : {-1.0f, 1.0f}) {
        LayoutPart post;
        post.role = PartRole::Scenery;
        post.name = "Arch post";
        post.group = "Scenery";
        // With a width of 0.5 the posts' inner faces are at 3.55, just outside the road edge. The
        // beam's 8.1 reaches exactly to their outer faces, and its underside at 4.3 overlaps their
        // tops at 4.4.
        post.position = f.At(side * 3.8f, 2.2f);
        post.rotation = f.rotation();
        post.size = {0.5f, 4.4f, 0.5f};
        post.material = "World/Building";
        post.layer = TemplateLayers::Scenery;
        parts_.push_back(std::move(post));
      }
      LayoutPart beam;
      beam.role = PartRole::Scenery;
      beam.name = "Arch beam";
      beam.group = "Scenery";
      beam.position = f.At(0.0f, 4.6f);
      beam.rotation = f.rotation();
      beam.size = {8.1f, 0.6f, 0.5f};
      beam.material = "World/FinishLine";
      beam.layer = TemplateLayers::Scenery;
      parts_.push_back(std::move(beam));
      break;
    }
    case PieceKind::EndArea: {
      size_t first = parts_.size();
      AddStrip(PartRole::EndArea, "End area", "Volumes", p.from, p.to, {-kRoadEdge, kRoadEdge},
               {-kRoadEdge, kRoadEdge}, 3.0f, 3.0f, "", TemplateLayers::Volumes, true, TemplateTags::Eolm, 60.0f);
      // Long ends may be split into several volumes, so each one is hidden.
      for (size_t i = first; i < parts_.size(); ++i) parts_[i].draws = false;
      break;
    }
    case PieceKind::Scenery: {
      int i = 0;
      for (float s = p.from; s <= p.to + 1e-3f; s += p.every, ++i) {
        PathFrame f = FrameAt(s);
        for (float side : {-1.0f, 1.0f}) {
          // Side 0 means both sides; otherwise only the side with the matching sign is laid.
          if (p.side != 0.0f && side * p.side < 0.0f) continue;
          LayoutPart part;
          part.role = PartRole::Scenery;
          part.group = "Scenery";
          part.material = "World/Building";
          part.layer = TemplateLayers::Scenery;
          // The path's heading without its slope, so buildings, pillars and balloons stay vertical
          // on a hill.
          Quaternion upright = LookRotation(Vector3{f.forward.x, 0.0f, f.forward.z}, Vec3::up);
          if (p.style == "building") {
            // Odd and even indices give the two sides different heights. A height of 10 comes out
            // between 6 and 10.
            float h = p.height * (0.6f + 0.4f * Jitter(i * 2 + (side > 0 ? 1 : 0)));
            part.name = "Building";
            part.size = {2.6f, h + 4.0f, 2.6f};
            // The box goes 4 units below the road, so its foot stays hidden on slopes. With h of 6
            // it is 10 tall and runs from -4 to 6.
            part.position = f.At(side * 6.0f, 0.0f) + Vec3::up * ((h + 4.0f) * 0.5f - 4.0f);
            part.rotation = upright;
          } else if (p.style == "post") {
            part.name = "Post";
            part.shape = PrimitiveShape::Cylinder;
            part.size = {0.18f, p.height, 0.18f};
            part.position = f.At(side * 3.7f, p.height * 0.5f);
            part.rotation = f.rotation();
          } else if (p.style == "pillar") {
            // A pillar stands under the road's centre, so the right-hand pass would only duplicate
            // it.
            if (side > 0.0f) continue;
            part.name = "Pillar";
            part.shape = PrimitiveShape::Cylinder;
            part.size = {1.0f, p.height, 1.0f};
            // Starts 0.6 below the path, at the underside of the ground strips, and goes straight
            // down from there.
            part.position = f.At(0.0f, -0.6f) - Vec3::up * (p.height * 0.5f);
            part.rotation = upright;
          } else if (p.style == "balloon") {
            // Between the road's edge and the houses; it drifts up, and a tap on it knocks it away.
            part.name = "Balloon";
            part.shape = PrimitiveShape::Sphere;
            part.size = {1.2f, 1.4f, 1.2f};
            part.position = f.At(side * 4.2f, p.height);
            part.rotation = upright;
            part.collider = PartCollider::Box;
            part.colliderSize = part.size;
            // The part's value depends on the style: rise for a balloon, spin for a pinwheel.
            part.value = p.rise;
          } else if (p.style == "pinwheel") {
            // Faces the hero coming down the road and turns about the road's direction.
            part.name = "Pinwheel";
            part.size = {1.2f, 0.16f, 0.06f};
            part.position = f.At(side * 3.8f, p.height);
            part.rotation = f.rotation();
            part.value = p.spin;
          } else {
            throw ContentError::At(source_->file, source_->name, p.label + ".style",
                                   "one of building, post, pillar, pinwheel, balloon, found \"" + p.style + "\"");
          }
          parts_.push_back(std::move(part));
        }
      }
      break;
    }
  }
}

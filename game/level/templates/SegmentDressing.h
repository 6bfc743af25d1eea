#pragma once
// Where the game's own components join a built segment. The builder makes the
// geometry, colliders, tags and layers; whoever owns collectables, boost pads,
// launch pads, obstacles, landing cells, gem builders and ramp extenders adds
// its component here when the piece is built. Every hook is optional.
#include <functional>

#include "engine/math/Math.h"
#include "game/level/templates/SegmentTemplate.h"

namespace engine {
class GameObject;
class SplinePath;
class Transform;
}  // namespace engine

struct SegmentDressing {
  std::function<void(engine::GameObject& pickup, PickupKind kind)> pickup;
  // The group whose children are the spots of a segment's gem builder.
  std::function<void(engine::GameObject& spots)> gemSpots;
  std::function<void(engine::GameObject& pad)> boostPad;
  std::function<void(engine::GameObject& pad, engine::Transform& target, float reachTime)> launchPad;
  // An obstacle's volume and the piece it stands for (its "passed" actions).
  std::function<void(engine::GameObject& volume, const TemplatePiece& piece)> obstacle;
  // A sensor's object (its trigger volume, if it senses by one), the piece that asks for it and,
  // for the ray and the box, the far end of the sweep.
  std::function<void(engine::GameObject& sensor, const TemplatePiece& piece, engine::Transform* end)> sensor;
  std::function<void(engine::GameObject& cell, float multiplier, const engine::Color& color)> landingCell;
  // A pinwheel of the scenery and the degrees a second it turns.
  std::function<void(engine::GameObject& pinwheel, float degreesPerSecond)> spinner;
  // A balloon of the scenery and how far it rises each frame (x 0.02).
  std::function<void(engine::GameObject& balloon, float rise)> balloon;
  // A segment with a ramp: its path and the exit marker at the path's end.
  std::function<void(engine::GameObject& segment, engine::SplinePath& path, engine::Transform& exit)> ramp;
};

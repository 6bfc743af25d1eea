#pragma once
// An endless three-dimensional grid of background objects around a moving anchor.
//
// The grid is a fixed window of gridSize cells; each cell holds one randomly
// chosen object or nothing. When the anchor has moved a whole cell spacing along
// an endless axis since the last shift, the window scrolls one slice that way:
// the slice left behind goes back to its type's pool, the others move one index
// (references only) and the slice ahead is built, from the pool when it has one. At most one shift per axis and direction
// happens per frame, axes in the order x, z, y. A configuration error (a type
// without a template, or chances adding up to more than 1) stops scrolling; the
// initial fill still runs.
//
// Draws (the object, then its displacement x, y, z) come from the global random
// source, as background dressing is not part of a level's seed.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Math.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include <string_view>
#include "game/level/ObjectType.h"
#include "game/core/Randomizer.h"

namespace Orvn {

class Universe final : public engine::Component {
 public:
  using Vector3Int = glm::ivec3;

  std::vector<ObjectType> objectTypes;
  engine::Vector3 spawnDistance{5, 5, 5};
  Vector3Int gridSize{6, 6, 6};
  engine::Vector3 originOffset{0, 0, 0};
  bool generateInitially = true;
  engine::Vector3 maxOffset{0, 0, 0};
  // Draws from this instead of the global random source: a field added to the scenery must
  // not move the sequence the levels and prize draws share. None: the global source.
  ::Randomizer* randomizer = nullptr;
  bool useMaxX = false, useMinX = false, useMaxY = false, useMinY = false, useMaxZ = false, useMinZ = false;
  float maxX = 0, minX = 0, maxY = 0, minY = 0, maxZ = 0, minZ = 0;
  bool endlessAlongX = true, endlessAlongY = true, endlessAlongZ = true;
  bool showHandles = true;
  Vector3Int gridPos{0, 0, 0};
  engine::Vector3 origin{0, 0, 0};
  engine::Vector3 lastCheckpoint{0, 0, 0};
  bool errorless = true;
  engine::Ref<engine::Transform> universeParent;
  // What the window follows (the camera, say); the universe's own object when not set.
  engine::Ref<engine::Transform> anchor;

  void Start() override;
  void Update() override;

  // Clears and refills the window around the anchor's current position.
  void Reinitialize();
  void ClearGrid();
  // The first object type of that name, or nullptr.
  ObjectType* GetObjectType(std::string_view name);
  // The chance of GetObjectType(name), for blending chances along an axis.
  float* ObjectTypeChance(std::string_view name) {
    ObjectType* type = GetObjectType(name);
    return type ? &type->chance : nullptr;
  }
  engine::Vector3 GridToWorld(int x, int y, int z, const engine::Vector3& offset = engine::Vector3(0)) const;
  bool InBounds(const engine::Vector3& pos) const;
  void UpdateOrigin();
  void TryBuilding(int x, int y, int z);
  void CheckErrors();
  ObjectType* ChooseObject();

  void ShiftRight() { Shift(0, +1); }
  void ShiftLeft() { Shift(0, -1); }
  void ShiftUp() { Shift(1, +1); }
  void ShiftDown() { Shift(1, -1); }
  void ShiftForward() { Shift(2, +1); }
  void ShiftBack() { Shift(2, -1); }

  // The cell object at (x, y, z) of the window, or nullptr (empty, or no grid yet).
  engine::Transform* Cell(int x, int y, int z) const;
  bool HasGrid() const { return !grid_.empty(); }
  // Objects in the window now.
  size_t ObjectCount() const;
  engine::Vector3 AnchorPosition() const { return anchor ? anchor->position() : transform().position(); }

 private:
  size_t Index(int x, int y, int z) const {
    return (static_cast<size_t>(x) * size_.y + static_cast<size_t>(y)) * size_.z + static_cast<size_t>(z);
  }
  // Scrolls the window one slice along `axis` (0 x, 1 y, 2 z) towards `direction`.
  void Shift(int axis, int direction);
  void DestroyCell(engine::Ref<engine::Transform>& cell);
  void ScrollAxis(int axis, float anchorPosition);

  // The pool of each object type (by index), made on first use under universeParent: a moving
  // window reuses the pieces it leaves behind instead of building new ones every cell.
  engine::ObjectPool& PoolOf(size_t type);

  std::vector<engine::Ref<engine::Transform>> grid_;
  std::vector<engine::Ref<engine::ObjectPool>> pools_;
  Vector3Int size_{0, 0, 0};
};

}  // namespace Orvn

#include "game/level/Universe.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalRandomSource.h"

namespace Orvn {

void Universe::Start() {
  // A window filled before the first frame already sits around the anchor; keep it where it was built.
  if (grid_.empty()) {
    UpdateOrigin();
    lastCheckpoint = AnchorPosition();
  }
  CheckErrors();
}

void Universe::UpdateOrigin() {
  engine::Vector3 cells(gridSize);
  origin = AnchorPosition() - (cells - 1.0f) * spawnDistance * 0.5f + originOffset;
}

void Universe::CheckErrors() {
  float total = 0.0f;
  bool missing = false;
  for (const ObjectType& type : objectTypes) {
    if (!type.transform) missing = true;
    total += type.chance;
  }
  if (missing) {
    errorless = false;
    LogWarning("Be sure to assign your object types.");
  }
  if (total > 1.0f) {
    errorless = false;
    LogWarning("Sum of the spawn chances should be <= 1 to work properly");
  }
}

void Universe::Reinitialize() {
  if (!universeParent) universeParent = &scene().CreateObject("universeParent").transform();
  ClearGrid();
  // The window starts around where the anchor is now (a later level starts far from where the last one
  // ended), instead of catching up one slice per frame.
  UpdateOrigin();
  lastCheckpoint = AnchorPosition();
  gridPos = Vector3Int(0);
  size_ = glm::max(gridSize, Vector3Int(0));
  grid_.assign(static_cast<size_t>(size_.x) * size_.y * size_.z, engine::Ref<engine::Transform>());
  // Any type may fill every cell, so each pool holds a whole window of pieces before the ride:
  // scrolling then never builds one mid-ride (or allocates), whatever the draws.
  for (size_t type = 0; type < objectTypes.size(); ++type)
    if (objectTypes[type].transform) PoolOf(type).Prewarm(grid_.size());
  // The pieces in the window come and go under universeParent, beside the pools.
  universeParent->ReserveChildren(universeParent->childCount() + grid_.size());
  if (!generateInitially) return;
  for (int x = 0; x < size_.x; ++x)
    for (int y = 0; y < size_.y; ++y)
      for (int z = 0; z < size_.z; ++z) TryBuilding(x, y, z);
}

void Universe::DestroyCell(engine::Ref<engine::Transform>& cell) {
  if (engine::Transform* t = cell.Get()) {
    engine::GameObject& piece = t->gameObject();
    if (piece.GetComponent<engine::PooledObject>())
      engine::ObjectPool::Release(piece);
    else
      scene().Destroy(piece);
  }
  cell.Reset();
}

engine::ObjectPool& Universe::PoolOf(size_t type) {
  if (pools_.size() < objectTypes.size()) pools_.resize(objectTypes.size());
  engine::ObjectPool* pool = pools_[type].Get();
  // A type whose template changed gets a pool of its own; the old one keeps what it has.
  if (!pool || pool->prefab().name != objectTypes[type].transform.name) {
    engine::GameObject& holder =
        scene().CreateObject(fmt::format("Pool({})", objectTypes[type].name), universeParent.Get());
    pool = &holder.AddComponent<engine::ObjectPool>(objectTypes[type].transform);
    pools_[type] = pool;
  }
  return *pool;
}

void Universe::ClearGrid() {
  if (grid_.empty()) return;
  engine::Log::Debug(fmt::format("Grid Length: {}", grid_.size()));
  // The pieces wait in their pools: the next level's window (this theme's again, most often)
  // is filled from them instead of being built anew.
  for (auto& cell : grid_) DestroyCell(cell);
  // A cleared field stays empty until it is reinitialised, instead of filling a slice
  // each time its anchor moves on (the field of another theme grew back as the hero rode).
  grid_.clear();
}

ObjectType* Universe::GetObjectType(std::string_view name) {
  for (ObjectType& type : objectTypes)
    if (type.name == name) return &type;
  return nullptr;
}

engine::Vector3 Universe::GridToWorld(int x, int y, int z, const engine::Vector3& offset) const {
  engine::Vector3 cell(gridPos + Vector3Int(x, y, z));
  return origin + cell * spawnDistance + offset;
}

bool Universe::InBounds(const engine::Vector3& p) const {
  return !(useMaxX && p.x > maxX) && !(useMinX && p.x < minX) && !(useMaxY && p.y > maxY) &&
         !(useMinY && p.y < minY) && !(useMaxZ && p.z > maxZ) && !(useMinZ && p.z < minZ);
}

ObjectType* Universe::ChooseObject() {
  float r = randomizer ? randomizer->Next() : GlobalRandomSource::Value();
  float sum = 0.0f;
  for (ObjectType& type : objectTypes) {
    sum += type.chance;
    if (sum > r) return &type;
  }
  return nullptr;
}

void Universe::TryBuilding(int x, int y, int z) {
  if (grid_.empty()) return;
  ObjectType* type = ChooseObject();
  if (!type) return;
  engine::Vector3 displacement;
  auto range = [this](float m) { return randomizer ? randomizer->Range(-m, m) : GlobalRandomSource::Range(-m, m); };
  displacement.x = range(maxOffset.x);
  displacement.y = range(maxOffset.y);
  displacement.z = range(maxOffset.z);
  engine::Vector3 position = GridToWorld(x, y, z, displacement);
  if (!InBounds(position) || !type->transform) return;
  engine::GameObject& made = PoolOf(static_cast<size_t>(type - objectTypes.data()))
                                 .Get(position, engine::QuaternionIdentity(), universeParent.Get());
  grid_[Index(x, y, z)] = &made.transform();
}

engine::Transform* Universe::Cell(int x, int y, int z) const {
  if (grid_.empty() || x < 0 || y < 0 || z < 0 || x >= size_.x || y >= size_.y || z >= size_.z) return nullptr;
  return grid_[Index(x, y, z)].Get();
}

size_t Universe::ObjectCount() const {
  size_t n = 0;
  for (const auto& cell : grid_)
    if (cell) ++n;
  return n;
}

void Universe::Shift(int axis, int direction) {
  if (grid_.empty()) return;
  int n = size_[axis];
  if (n == 0) return;
  // The two other axes span a slice.
  int a = (axis + 1) % 3, b = (axis + 2) % 3;
  Vector3Int c(0);
  auto at = [&](int i) -> engine::Ref<engine::Transform>& {
    c[axis] = i;
    return grid_[Index(c.x, c.y, c.z)];
  };
  int leaving = direction > 0 ? 0 : n - 1;
  int arriving = direction > 0 ? n - 1 : 0;
  for (c[a] = 0; c[a] < size_[a]; ++c[a]) {
    for (c[b] = 0; c[b] < size_[b]; ++c[b]) {
      DestroyCell(at(leaving));
      if (direction > 0) {
        for (int i = 0; i + 1 < n; ++i) at(i) = at(i + 1);
      } else {
        for (int i = n - 1; i > 0; --i) at(i) = at(i - 1);
      }
      at(arriving).Reset();
    }
  }
  for (c[a] = 0; c[a] < size_[a]; ++c[a]) {
    for (c[b] = 0; c[b] < size_[b]; ++c[b]) {
      c[axis] = arriving;
      TryBuilding(c.x, c.y, c.z);
    }
  }
}

void Universe::ScrollAxis(int axis, float position) {
  float spacing = spawnDistance[axis];
  if (spacing <= 0.0f) return;  // no cell size: nothing to scroll by (and no shift every frame)
  if (position >= lastCheckpoint[axis] + spacing) {
    lastCheckpoint[axis] += spacing;
    gridPos[axis] += 1;
    Shift(axis, +1);
  } else if (position <= lastCheckpoint[axis] - spacing) {
    lastCheckpoint[axis] -= spacing;
    gridPos[axis] -= 1;
    Shift(axis, -1);
  }
}

void Universe::Update() {
  if (!errorless) return;
  // Scrolling moves pieces, never the anchor: its position is read once.
  const engine::Vector3 anchor = AnchorPosition();
  if (endlessAlongX) ScrollAxis(0, anchor.x);
  if (endlessAlongZ) ScrollAxis(2, anchor.z);
  if (endlessAlongY) ScrollAxis(1, anchor.y);
}

}  // namespace Orvn

#pragma once
// A look the shop can sell: a data asset that holds the object template of a body or
// a pair of skates. Shop items name it in their "RepresentationPrefab" field.
#include "engine/assets/DataAsset.h"
#include "engine/scene/Prefab.h"

namespace Orvn {

class RepresentationAsset : public engine::DataAsset {
 public:
  virtual const engine::Prefab& Template() const = 0;
};

}  // namespace Orvn

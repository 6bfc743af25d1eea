#pragma once
// How graphs find the named data assets their parameters point at. The asset
// registry implements it; tests hand in a small map.
#include <string_view>

namespace engine::flow {

class IAssetResolver {
 public:
  virtual ~IAssetResolver() = default;
  // The asset called `name` if it exists and is of `kind` (the registry's kind
  // name, such as "IntVariable" or "LevelSettings"), else nullptr. The pointer
  // is to the asset's own class for that kind; it lives for the whole run.
  virtual void* FindAsset(std::string_view name, std::string_view kind) = 0;
};

}  // namespace engine::flow

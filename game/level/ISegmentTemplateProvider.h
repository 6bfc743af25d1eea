#pragma once
// Turns a segment template's name (as the catalogue and the level content write it)
// into the template the level-generation kit instantiates.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Prefab.h"

namespace engine {
class AssetRegistry;
}

class ISegmentTemplateProvider {
 public:
  virtual ~ISegmentTemplateProvider() = default;
  // The template of that name, or none when there is no such template.
  virtual const engine::Prefab* Find(std::string_view name) const = 0;

  // Tools that load levels get the game's templates from the builder registered here:
  // it makes the templates of a content folder, over the loaded asset registry.
  using Factory = std::function<std::unique_ptr<ISegmentTemplateProvider>(const std::filesystem::path& contentDir,
                                                                          engine::AssetRegistry& registry)>;
  static void SetFactory(Factory factory) { FactorySlot() = std::move(factory); }
  // None when no builder is registered.
  static std::unique_ptr<ISegmentTemplateProvider> Make(const std::filesystem::path& contentDir,
                                                        engine::AssetRegistry& registry) {
    return FactorySlot() ? FactorySlot()(contentDir, registry) : nullptr;
  }

 private:
  static Factory& FactorySlot() {
    static Factory factory;
    return factory;
  }
};

#pragma once
// One shared settings asset of type T, found among the assets loaded from the
// content folder "Settings/". The first found is cached; when there is none a
// warning is logged and nullptr returned, and the next call looks again.
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace Orvn {

template <typename T>
class SingletonDataAsset : public engine::DataAsset {
 public:
  static constexpr std::string_view kFolder = "Settings/";

  static T* Instance() {
    if (T* cached = _instance.Get()) return cached;
    if (engine::AssetRegistry* registry = engine::AssetRegistry::Current()) {
      std::vector<T*> found = registry->FindAll<T>(kFolder);
      if (!found.empty()) {
        _instance = engine::Ref<T>(found.front());
        return found.front();
      }
    }
    engine::Log::Warning("Could not find instance of " + engine::ShortTypeName(typeid(T)));
    return nullptr;
  }

 protected:
  static inline engine::Ref<T> _instance;
};

}  // namespace Orvn

#pragma once
// A run of the game's shared state on disk: content and a preference store in
// temporary folders, with a registry that knows the shared-state kinds.
// Restart() ends the run and starts a new one on the same folders.
#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"
#include "game/core/SharedStateKinds.h"

namespace Orvn::testing_support {

class SharedStateWorld {
 public:
  engine::testing_support::TempFolder content;
  engine::testing_support::TempFolder data;
  std::unique_ptr<engine::PreferenceStore> store;
  std::unique_ptr<engine::AssetRegistry> registry;

  SharedStateWorld() { OpenStore(); }
  ~SharedStateWorld() {
    registry.reset();
    engine::PreferenceStore::SetCurrent(nullptr);
  }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((content.Path() / relative).parent_path());
    engine::testing_support::TempFolder::WriteText(content.Path() / relative, text);
  }
  // Writes one asset file holding `assetsJson` (the array's items) and loads the content.
  engine::AssetRegistry& Load(const std::string& assetsJson = "") {
    if (!assetsJson.empty()) Write("variables.assets.json", "{\"assets\": [" + assetsJson + "]}");
    registry = std::make_unique<engine::AssetRegistry>();
    RegisterSharedStateKinds(*registry);
    registry->Load(content.Path());
    engine::AssetRegistry::SetCurrent(registry.get());
    return *registry;
  }
  void Restart() {
    registry.reset();
    engine::PreferenceStore::SetCurrent(nullptr);
    store.reset();
    OpenStore();
    Load();
  }

 private:
  void OpenStore() {
    store = std::make_unique<engine::PreferenceStore>(data.Path());
    engine::PreferenceStore::SetCurrent(store.get());
  }
};

}  // namespace Orvn::testing_support

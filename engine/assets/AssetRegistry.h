#pragma once
// The asset registry: every data asset of the run, by name.
//
// Content declares assets in files named "*.assets.json" anywhere under the content
// folder (other JSON there belongs to other loaders):
//
//   { "assets": [ { "name": "Gems", "kind": "IntVariable", "defaultValue": 0 }, ... ] }
//
// A kind is registered with a factory before loading (the engine knows none; the
// game registers its own). Load reads the folder once: it creates every asset,
// then reads their fields (so assets may name each other in any order), then
// loads stored state, then enables them. Anything wrong - unreadable JSON, an
// unknown kind, a duplicate name, a bad field, a name that refers to nothing -
// throws one ContentError naming the file, the asset and the field, and leaves
// the registry empty. The registry owns the assets until it is destroyed.
#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldReader.h"

namespace engine {

class AssetRegistry final : public AssetLookup {
 public:
  static constexpr std::string_view kFileSuffix = ".assets.json";

  AssetRegistry() = default;
  ~AssetRegistry() override;
  AssetRegistry(const AssetRegistry&) = delete;
  AssetRegistry& operator=(const AssetRegistry&) = delete;

  // The registry the game uses (none until the start-up sets one).
  static AssetRegistry* Current();
  static void SetCurrent(AssetRegistry* registry);
  // SKATELINE_CONTENT_DIR when set, else the source tree's content folder.
  static std::filesystem::path DefaultContentDir();

  template <std::derived_from<DataAsset> T>
  void RegisterKind(std::string kind) {
    if (kinds_.count(kind)) throw std::logic_error("asset kind registered twice: " + kind);
    kinds_.emplace(std::move(kind), Kind{[] { return std::unique_ptr<DataAsset>(new T()); }, typeid(T)});
  }
  bool HasKind(std::string_view kind) const { return kinds_.find(kind) != kinds_.end(); }

  // Loads every asset file under `folder`; once per registry.
  void Load(const std::filesystem::path& folder);
  bool Loaded() const { return loaded_; }
  const std::filesystem::path& Folder() const { return folder_; }
  size_t Count() const { return entries_.size(); }

  // The asset of that name and type; ContentError when there is none or it is of another kind.
  template <typename T>
  T& Get(std::string_view name) const {
    DataAsset* found = FindAsset(name);
    if (!found) {
      throw ContentError(fmt::format("{}: no data asset is named \"{}\" (a {} was asked for)", FolderText(), name,
                                     KindName(typeid(T))));
    }
    T* typed = dynamic_cast<T*>(found);
    if (!typed) {
      throw ContentError::At(found->sourceFile(), name, "",
                             fmt::format("a {} to be asked for, but the asset is a {}", KindName(typeid(T)), KindOf(*found)));
    }
    return *typed;
  }
  // The asset of that name and type, or nullptr.
  template <typename T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindAsset(name));
  }
  // Every asset of type T, in load order, optionally only those from files under `folderPrefix`.
  template <typename T>
  std::vector<T*> FindAll(std::string_view folderPrefix = "") const {
    std::vector<T*> out;
    for (const Entry& e : entries_) {
      if (!folderPrefix.empty() && e.asset->sourceFile().rfind(folderPrefix, 0) != 0) continue;
      if (T* t = dynamic_cast<T*>(e.asset.get())) out.push_back(t);
    }
    return out;
  }

  DataAsset* FindAsset(std::string_view name) const override;
  std::string KindName(const std::type_info& type) const override;
  std::string KindOf(const DataAsset& asset) const override;

 private:
  struct Kind {
    std::function<std::unique_ptr<DataAsset>()> make;
    std::type_index type;
  };
  struct Entry {
    std::unique_ptr<DataAsset> asset;
    std::string kind;
    nlohmann::json fields;
  };
  void ReadFile(const std::filesystem::path& file, const std::string& relative);
  void Clear();
  std::string FolderText() const;

  std::map<std::string, Kind, std::less<>> kinds_;
  std::vector<Entry> entries_;
  std::map<std::string, size_t, std::less<>> byName_;
  std::filesystem::path folder_;
  bool loaded_ = false;
  bool enabled_ = false;
};

}  // namespace engine

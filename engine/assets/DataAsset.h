#pragma once
// A data asset: named shared data (a variable, a channel, a list, a settings
// record) that the asset registry creates from content, owns for the whole run
// and hands out by name. Components keep Ref<T>s to assets, never ownership.
//
// The registry drives each asset through: Read (its fields, once), LoadStoredState
// (persisted values, before anyone reads), OnEnable (after every asset is loaded),
// and OnDisable when the registry goes away.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace engine {

class FieldReader;

class DataAsset : public Object {
 public:
  DataAsset() = default;
  ~DataAsset() override = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The content file it came from, relative to the content folder ("" when made in code).
  const std::string& sourceFile() const { return sourceFile_; }

  // Reads the asset's own fields (everything but "name" and "kind").
  virtual void Read(FieldReader& reader) {}
  virtual void LoadStoredState() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}

 private:
  friend class AssetRegistry;
  std::string name_;
  std::string sourceFile_;
};

// The class name without namespaces: "Orvn::IntVariable" -> "IntVariable".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine

#pragma once
// The remote-configuration service of the services kit, served from a JSON file of
// key -> value. Each key's prefix fixes its JSON type ("I_" integer, "F_" number,
// "B_" boolean, "S_" string). A value of the wrong type, a key the game does not
// know, or a file that cannot be read or parsed is reported with a warning naming
// the file and key, and the default applies for what was rejected; nothing stops.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/DVR.h"
#include "game/services/IRemoteValues.h"

class RemoteConfigSource final : public IRemoteValues {
 public:
  // The setting's word for "no file: built-in defaults only".
  static constexpr std::string_view None = "none";
  // The shipped game's values, inside the content folder.
  static constexpr std::string_view ShippedFile = "remote-config.json";

  // No values: every key yields its default.
  RemoteConfigSource() = default;

  // `origin` names the source in warnings (usually the file).
  static RemoteConfigSource FromJson(const nlohmann::json& document, std::string origin,
                                     const std::vector<RemoteKey>& known = DVR::Keys());
  static RemoteConfigSource FromFile(const std::filesystem::path& file,
                                     const std::vector<RemoteKey>& known = DVR::Keys());
  // By the --remote-config setting: "none" for no file, empty for the shipped file in
  // `contentDir`, else the named file.
  static RemoteConfigSource FromSetting(std::string_view setting, const std::filesystem::path& contentDir);
  // FromSetting, then installs the result as the kit's source for DVR.
  static void Install(std::string_view setting, const std::filesystem::path& contentDir);

  int64_t Get(std::string_view key, int64_t defaultValue) const override;
  bool Get(std::string_view key, bool defaultValue) const override;
  std::string Get(std::string_view key, const std::string& defaultValue) const override;
  double Get(std::string_view key, double defaultValue) const override;

  // Where the values came from ("built-in defaults" when from nowhere).
  const std::string& Origin() const { return origin_; }
  // Keys that hold an accepted value.
  size_t Count() const { return values_.size(); }
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

 private:
  std::string origin_ = "built-in defaults";
  std::map<std::string, nlohmann::json, std::less<>> values_;
};

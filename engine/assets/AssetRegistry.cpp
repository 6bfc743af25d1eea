/*
 * Loading goes through fixed stages: list and sort the files, create an entry for each declared
 * asset, read all fields, load stored state, then enable. Entries keep that order, and a name
 * index maps each asset name to its position among them. Fields wait as JSON in the entry until
 * every asset exists, which lets assets refer to each other across files. Teardown runs the other
 * way, disabling and destroying the newest first.
 */
#include "engine/assets/AssetRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/FileText.h"

namespace engine {
namespace {

AssetRegistry*& CurrentSlot() {
  static AssetRegistry* current = nullptr;
  return current;
}

bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// The current slot is cleared only if it points here, so destroying another registry leaves it
// alone.
AssetRegistry::~AssetRegistry() {
  Clear();
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

AssetRegistry* AssetRegistry::Current() { return CurrentSlot(); }
void AssetRegistry::SetCurrent(AssetRegistry* registry) { CurrentSlot() = registry; }

std::filesystem::path AssetRegistry::DefaultContentDir() {
  // An empty variable counts as unset.
  if (const char* dir = std::getenv("SKATELINE_CONTENT_DIR"); dir && *dir) return dir;
  return std::filesystem::path(SKATELINE_SOURCE_DIR) / "content";
}

void AssetRegistry::Load(const std::filesystem::path& folder) {
  if (loaded_) throw std::logic_error("the asset registry loads its content once");
  folder_ = folder;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw ContentError(fmt::format("{}: expected a content folder, but there is none", folder.string()));
  }

  std::vector<std::pair<std::string, std::filesystem::path>> files;
  // The error code overloads report failures without throwing; an error ends the walk and is
  // raised after the loop.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // The listing's paths start with the folder as given: no need to resolve them on disk.
    std::string relative = it->path().lexically_relative(folder).generic_string();
    if (EndsWith(relative, kFileSuffix)) files.emplace_back(relative, it->path());
  }
  if (ec) throw ContentError(fmt::format("{}: could not list the content folder ({})", folder.string(), ec.message()));
  std::sort(files.begin(), files.end());  // the same load order on every machine

  try {
    for (auto& [relative, path] : files) ReadFile(path, relative);
    // This pass starts only after all files are read, so a name lookup can reach assets declared
    // later.
    for (Entry& e : entries_) {
      FieldReader reader(e.fields, e.asset->sourceFile(), e.asset->name(), this);
      e.asset->Read(reader);
      reader.Finish();
      // The JSON is no longer needed once read, so its memory is released.
      e.fields = nlohmann::json();
    }
  } catch (...) {
    // Nothing is enabled yet, so the partly loaded assets are destroyed without OnDisable. The
    // loaded flag is still false too, so Load may be called again.
    Clear();
    throw;
  }
  loaded_ = true;
  // Stored state is loaded for all assets before the first OnEnable, which can therefore rely on
  // the others being ready.
  for (Entry& e : entries_) e.asset->LoadStoredState();
  enabled_ = true;
  for (Entry& e : entries_) e.asset->OnEnable();
}

void AssetRegistry::ReadFile(const std::filesystem::path& file, const std::string& relative) {
  FileText::Result text = FileText::Read(file);
  if (!text.error.empty() || !text.exists)
    throw ContentError::At(relative, "", "", fmt::format("a readable file ({})", text.exists ? text.error : "it is gone"));
  nlohmann::json root;
  std::string error;
  if (!FileText::ParseJson(text.contents, root, error)) throw ContentError::At(relative, "", "", fmt::format("valid JSON ({})", error));
  if (!root.is_object()) throw ContentError::At(relative, "", "", "an object with an \"assets\" array at the top");
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "assets") throw ContentError::At(relative, "", it.key(), "no such field (only \"assets\" belongs at the top)");
  }
  auto assets = root.find("assets");
  if (assets == root.end() || !assets->is_array()) {
    throw ContentError::At(relative, "", "assets", "an array of assets");
  }
  for (size_t i = 0; i < assets->size(); ++i) {
    nlohmann::json& a = (*assets)[i];
    std::string at = fmt::format("assets[{}]", i);
    if (!a.is_object()) throw ContentError::At(relative, "", at, "an object, found " + FieldReader::Describe(a));
    auto name = a.find("name");
    if (name == a.end() || !name->is_string() || name->get<std::string>().empty()) {
      throw ContentError::At(relative, "", at + ".name", "the asset's name, a non-empty text");
    }
    std::string assetName = name->get<std::string>();
    auto kind = a.find("kind");
    // A missing or non-text kind becomes an empty name and ends in the unknown kind error below,
    // which lists the registered kinds.
    std::string kindName = kind != a.end() && kind->is_string() ? kind->get<std::string>() : "";
    auto k = kinds_.find(kindName);
    if (k == kinds_.end()) {
      std::string known;
      for (auto& [n, _] : kinds_) known += (known.empty() ? "" : ", ") + n;
      throw ContentError::At(relative, assetName, "kind",
                             fmt::format("one of the asset kinds ({}), found {}", known.empty() ? "none registered" : known,
                                         kind == a.end() ? "nothing" : FieldReader::Describe(*kind)));
    }
    // Names are unique across all files, not just within one, because they share a single index.
    if (auto dup = byName_.find(assetName); dup != byName_.end()) {
      throw ContentError::At(relative, assetName, "name",
                             fmt::format("a unique name, but \"{}\" is also declared in {}", assetName,
                                         entries_[dup->second].asset->sourceFile()));
    }
    // The file's tree is dropped after this: its assets' fields move, not copy.
    Entry e{k->second.make(), kindName, std::move(a)};
    // Both are already handled, so the field reader gets only what belongs to the asset itself.
    e.fields.erase("name");
    e.fields.erase("kind");
    e.asset->name_ = assetName;
    e.asset->sourceFile_ = relative;
    // The size before the push is the new entry's index. Indexes stay valid when the vector grows,
    // where pointers to entries would not.
    byName_.emplace(assetName, entries_.size());
    entries_.push_back(std::move(e));
  }
}

void AssetRegistry::Clear() {
  if (enabled_) {
    // OnDisable runs over all entries before any is destroyed, so an asset can still reach the
    // others there.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) it->asset->OnDisable();
  }
  enabled_ = false;
  while (!entries_.empty()) entries_.pop_back();  // newest first
  byName_.clear();
}

DataAsset* AssetRegistry::FindAsset(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : entries_[it->second].asset.get();
}

std::string AssetRegistry::KindName(const std::type_info& type) const {
  // Matches the exact type, not a base; an unregistered type falls back to its short C++ name.
  for (auto& [name, kind] : kinds_)
    if (kind.type == std::type_index(type)) return name;
  return ShortTypeName(type);
}

std::string AssetRegistry::KindOf(const DataAsset& asset) const {
  auto it = byName_.find(asset.name());
  // Comparing addresses keeps an asset from outside this registry from taking the kind of a
  // namesake in it.
  if (it != byName_.end() && entries_[it->second].asset.get() == &asset) return entries_[it->second].kind;
  return KindName(typeid(asset));
}

std::string AssetRegistry::FolderText() const { return folder_.empty() ? std::string("content") : folder_.string(); }

}  // namespace engine

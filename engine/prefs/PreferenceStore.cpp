/*
 * Keeps typed preferences in memory and saves the whole set as one JSON file. Load runs in the
 * folder constructor and accepts either every entry or none, setting an unusable file aside.
 * Setters change entries_ and raise dirty_; Flush turns the map into text, hands it to AtomicFile
 * and clears dirty_ only on success. Three states stop Flush before it writes: inMemory_ and a
 * nonzero holds_ count as success, keepOffDisk_ as failure.
 */
#include "engine/prefs/PreferenceStore.h"

#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/SaveFailures.h"
#include "engine/prefs/SaveFormat.h"

// The file: {"version": 1, "entries": {"<key>": {"int": 3} | {"float": 0.5} | {"text": "..."}}}
// with floats encoded by SaveFormat so that each reads back bit for bit.

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr int kVersion = 1;

// Holds a plain pointer that owns nothing; null makes Current() fall back to its memory store.
PreferenceStore*& CurrentSlot() {
  static PreferenceStore* current = nullptr;
  return current;
}

// Why a stored entry is not one of ours, or empty when it is.
std::string ParseEntry(const nlohmann::json& entry, std::variant<int, float, std::string>& out) {
  // Exactly one member means begin() below is valid and the kind is unambiguous.
  if (!entry.is_object() || entry.size() != 1)
    return "expected an object with exactly one of \"int\", \"float\" or \"text\"";
  auto only = entry.begin();
  const std::string& kind = only.key();
  const nlohmann::json& value = only.value();
  if (kind == "int") {
    if (value.is_number_integer()) {
      // The JSON library keeps non-negative parsed integers as unsigned 64-bit. Checking them as
      // such matters: 18446744073709551615 read as signed would become -1 and pass. 2147483647 is
      // accepted, 2147483648 is not.
      if (value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                     : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                           value.get<int64_t>() <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(value.get<int64_t>());
        return {};
      }
      return "\"int\" is outside the 32-bit range";
    }
    return "\"int\" must be a whole number";
  }
  if (kind == "float") {
    float f;
    // Checked as a double before narrowing: 1e39 is a valid JSON number but exceeds FLT_MAX.
    // Values written as strings skip this test and go to FloatFromJson.
    if (value.is_number() && std::fabs(value.get<double>()) > FLT_MAX) return "\"float\" is outside the float range";
    if (SaveFormat::FloatFromJson(value, f)) {
      out = f;
      return {};
    }
    return "\"float\" must be a number or a hex bit pattern like \"0x7f800000\"";
  }
  if (kind == "text") {
    if (!value.is_string()) return "\"text\" must be a string";
    out = value.get<std::string>();
    return {};
  }
  return fmt::format("unknown kind \"{}\" (expected \"int\", \"float\" or \"text\")", kind);
}

}  // namespace

PreferenceStore::PreferenceStore() : inMemory_(true) {}
PreferenceStore::PreferenceStore(InMemory) : inMemory_(true) {}

PreferenceStore::PreferenceStore(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Not fatal: the store stays usable, and Flush tries to make the folder again when a write
  // fails.
  if (ec) Log::Errorf("Preference store: cannot create the data folder {} ({})", file_.parent_path().string(), ec.message());
  Load();
}

PreferenceStore::~PreferenceStore() {
  // Cleared before the flush, so Current() cannot hand out a store that is being destroyed. A
  // different store set since then is left in place.
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
  if (dirty_) Flush();
}

// Clearing dirty_ alone would not do, as a later setter raises it again; inMemory_ keeps Flush
// from writing from here on. The entries stay readable.
void PreferenceStore::Abandon() {
  dirty_ = false;
  inMemory_ = true;
}

PreferenceStore& PreferenceStore::Current() {
  // Shared by all callers while no store is set, so they need no null check; what is put there
  // does not reach the disk.
  static PreferenceStore memoryStore;
  PreferenceStore* current = CurrentSlot();
  return current ? *current : memoryStore;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) { CurrentSlot() = store; }

void PreferenceStore::Load() {
  AtomicFile::RemoveStaleTemps(file_);
  AtomicFile::ReadResult read = AtomicFile::Read(file_);
  if (!read.exists) return;
  std::string problem = read.error;
  if (problem.empty()) {
    nlohmann::json root;
    std::string error;
    if (!FileText::ParseJson(read.contents, root, error)) {
      problem = fmt::format("not valid JSON ({})", error);
    } else if (!root.is_object() || !root.contains("entries") || !root["entries"].is_object()) {
      problem = "expected an object with an \"entries\" object";
    } else if (root.contains("version") && root["version"] != kVersion) {
      // A file with no version member is accepted; only one that is present and different is
      // refused.
      problem = fmt::format("unknown version {} (expected {})", root["version"].dump(), kVersion);
    } else {
      for (const auto& [key, entry] : root["entries"].items()) {
        Value value;
        std::string why = ParseEntry(entry, value);
        if (!why.empty()) {
          problem = fmt::format("entry \"{}\": {}", key, why);
          // One bad entry condemns the whole file, so the rest need not be read.
          break;
        }
        entries_.emplace(key, std::move(value));
      }
    }
  }
  if (problem.empty()) return;

  // If the third of five entries was bad, the first two are already in the map; dropping them
  // avoids a mix of stored values and defaults.
  entries_.clear();
  std::string moveError;
  if (auto aside = AtomicFile::MoveAside(file_, moveError)) {
    Log::Errorf("Preference store: {} could not be read ({}); kept as {}, starting from defaults", file_.string(),
                problem, aside->filename().string());
  } else {
    // The unreadable file still has its old name, and a save would rename over it. Flush checks
    // this flag to prevent that.
    keepOffDisk_ = true;
    Log::Errorf("Preference store: {} could not be read ({}) and {}; starting from defaults, nothing will be saved",
                file_.string(), problem, moveError);
  }
}

std::string PreferenceStore::KeepCopyAside() {
  // One successful copy serves the life of the store, and later calls return its name. After a
  // failure the name stays empty, so the next call tries again.
  if (inMemory_ || !keptCopy_.empty()) return keptCopy_;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return {};
  std::string error;
  if (auto copy = AtomicFile::CopyAside(file_, error)) keptCopy_ = copy->filename().string();
  else Log::Errorf("Preference store: {}", error);
  return keptCopy_;
}

// True for a key of any type, so GetInt may still return the default for a key found here.
bool PreferenceStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  // No conversion between kinds: a stored float 3.0 makes GetInt return the default, not 3.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

namespace {

template <typename T>
bool SameValue(const std::variant<int, float, std::string>& current, const T& value) {
  const T* v = std::get_if<T>(&current);
  if (!v) return false;
  // Bits are compared because == misjudges two cases: 0.0 equals -0.0, so that change would be
  // lost, and NaN differs from itself, so setting it again would force a write.
  if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(*v) == std::bit_cast<uint32_t>(value);
  else return *v == value;
}

}  // namespace

template <typename T>
void PreferenceStore::Set(std::string_view key, T value) {
  // JSON text must be UTF-8, and Load gives up the whole file on one parse error, so a bad key is
  // kept out of the map.
  if (!SaveFormat::IsValidUtf8(key)) {
    Log::Errorf("Preference store: refused a key that is not UTF-8 text");
    return;
  }
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), Value(std::move(value)));
  } else if (!SameValue(it->second, value)) {
    it->second = Value(std::move(value));
  } else {
    return;  // unchanged: nothing to write
  }
  dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (!SaveFormat::IsValidUtf8(value)) {
    // The key is tested too, so that bytes that are not UTF-8 stay out of the log.
    Log::Errorf("Preference store: refused the text for \"{}\": it is not UTF-8", SaveFormat::IsValidUtf8(key) ? key : "?");
    return;
  }
  Set(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  // Deleting a missing key leaves dirty_ alone, which spares a pointless write.
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

// Holds can nest because they are counted. The store must outlive the hold, which keeps only a
// pointer to it.
PreferenceStore::FlushHold::FlushHold(PreferenceStore& store) : store_(&store) { ++store.holds_; }

PreferenceStore::FlushHold::~FlushHold() { Release(); }

bool PreferenceStore::FlushHold::Release() {
  // A second call, such as the destructor after an explicit Release, must not lower the count
  // again.
  if (!store_) return true;
  PreferenceStore* store = store_;
  store_ = nullptr;
  // Lowered before Flush, which would otherwise see this hold and return early. With two holds,
  // the first release takes the count to 1 and writes nothing; the second writes.
  --store->holds_;
  return store->Flush();
}

bool PreferenceStore::Flush() {
  if (inMemory_ || !dirty_) return true;
  // True here means postponed, not saved: dirty_ stays set for the Flush in the last Release.
  if (holds_ > 0) return true;
  if (keepOffDisk_) {
    SaveFailures::Report(
        fmt::format("Preference store: not saving {}: the unreadable file there could not be moved aside", file_.string()));
    return false;
  }
  // Written directly rather than through a JSON tree: this runs after every stored write.
  std::string text;
  // A rough guess to limit regrowth, not a cap: ten entries reserve 704 bytes.
  text.reserve(64 + entries_.size() * 64);
  fmt::format_to(std::back_inserter(text), "{{\n\t\"version\": {},\n\t\"entries\": {{", kVersion);
  // The first entry gets only the line break and later ones a leading comma, so no comma trails
  // the last, which JSON forbids.
  const char* separator = "\n\t\t";
  for (const auto& [key, value] : entries_) {
    text += separator;
    separator = ",\n\t\t";
    SaveFormat::AppendString(text, key);
    std::visit(
        [&text](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The kind names written here must match those ParseEntry accepts, or the next Load
          // would refuse the file.
          if constexpr (std::is_same_v<T, int>) {
            fmt::format_to(std::back_inserter(text), ": {{\"int\": {}}}", v);
          } else if constexpr (std::is_same_v<T, float>) {
            text += ": {\"float\": ";
            SaveFormat::AppendFloat(text, v);
            text += '}';
          } else {
            text += ": {\"text\": ";
            SaveFormat::AppendString(text, v);
            text += '}';
          }
        },
        value);
  }
  text += entries_.empty() ? "}\n}\n" : "\n\t}\n}\n";

  std::string error;
  bool written = AtomicFile::Write(file_, text, error);
  // The folder was made when the store opened; only a failed write checks it is still there.
  std::error_code ec;
  // create_directories returns true only when it made a folder, so there is at most one retry, and
  // its error replaces the first.
  if (!written && !std::filesystem::is_directory(file_.parent_path(), ec) &&
      std::filesystem::create_directories(file_.parent_path(), ec))
    written = AtomicFile::Write(file_, text, error);
  if (!written) {
    SaveFailures::Report("Preference store: " + error);
    return false;
  }
  // Not reached after a failure, so the changes stay pending for a later Flush.
  dirty_ = false;
  return true;
}

std::filesystem::path DefaultDataDir() {
  auto env = [](const char* name) -> const char* {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return v && *v ? v : nullptr;
  };
  // Used exactly as given, with no "skateline" folder appended.
  if (const char* dir = env("SKATELINE_DATA_DIR")) return std::filesystem::path(dir);
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = env("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "skateline";
  const char* home = env("HOME");
  if (!home) {
    // Without HOME the user database is asked, and the current folder is the last resort. A home
    // of "/home/player" gives "/home/player/.local/share/skateline".
    const passwd* pw = ::getpwuid(::getuid());
    home = pw && pw->pw_dir && *pw->pw_dir ? pw->pw_dir : ".";
  }
  return std::filesystem::path(home) / ".local" / "share" / "skateline";
}

}  // namespace engine

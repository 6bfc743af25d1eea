#pragma once
// The preference store: integer, float and text entries by key, kept as one JSON
// file in the user's data folder and written atomically (temporary file, flush to
// disk, rename). A file that cannot be read is moved aside with a timestamped name,
// one error line says so, and the store starts empty.
//
// The game reaches the store through PreferenceStore::Current(), as it would reach
// the platform's store; tests and tools install their own with SetCurrent.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  // Opens `folder`/prefs.json (the folder is created when missing).
  explicit PreferenceStore(std::filesystem::path folder);
  // A store kept in memory only: it starts empty and never touches a disk (a scratch run's).
  struct InMemory {};
  explicit PreferenceStore(InMemory);
  // Flushes pending changes; a store that is Current() stops being it.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The store in use; an in-memory store that never writes when none was set.
  static PreferenceStore& Current();
  static void SetCurrent(PreferenceStore* store);

  bool HasKey(std::string_view key) const;
  // An entry of another kind than asked reads as absent (the default). Keys and
  // text are UTF-8; a write of text that is not is refused with an error line.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the file when anything changed since the last flush. False (with an
  // error line naming the file) when it could not be written; the changes stay
  // pending and the next Flush tries again.
  bool Flush();
  // The process dies here (a kill, a crash): pending changes are dropped and nothing is
  // written any more, not even by the destructor. What was flushed already stays on disk.
  void Abandon();

  // Keeps a copy of the file as it is on disk ("prefs.json.corrupt-..."), once per store,
  // for a value in it that reads well but cannot be used; the name of the copy, or empty
  // when there is no file (or the copy failed, with an error line).
  std::string KeepCopyAside();

  // While one is alive, Flush only notes that a write is wanted; the last one to go
  // writes once. Writes made under it reach the disk together or not at all (one
  // atomic file write), which is what paying and recording a payment needs.
  class FlushHold {
   public:
    explicit FlushHold(PreferenceStore& store);
    ~FlushHold();
    FlushHold(const FlushHold&) = delete;
    FlushHold& operator=(const FlushHold&) = delete;
    // Ends the hold now, writing; false when the write failed.
    bool Release();

   private:
    PreferenceStore* store_;
  };

  // Empty for a store kept in memory.
  const std::filesystem::path& FilePath() const { return file_; }
  bool IsInMemory() const { return inMemory_; }
  size_t Count() const { return entries_.size(); }

 private:
  PreferenceStore();  // in memory only
  void Load();
  template <typename T>
  void Set(std::string_view key, T value);
  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value, std::less<>> entries_;
  std::filesystem::path file_;
  bool dirty_ = false;
  bool inMemory_ = false;
  // An unreadable file that could not be moved aside: never written over.
  bool keepOffDisk_ = false;
  int holds_ = 0;
  std::string keptCopy_;
};

// The user's data folder: SKATELINE_DATA_DIR when set, else $XDG_DATA_HOME/skateline,
// else ~/.local/share/skateline. (--data-dir overrides it in the program.)
std::filesystem::path DefaultDataDir();

}  // namespace engine

#pragma once
// One running game per data folder. Two programs saving into one folder would each write
// their own idea of the player's progress over the other's; the second one is refused
// instead, with a message naming the folder and the process that holds it.
//
// The lock is an advisory lock on "<folder>/.lock", held while this object lives and
// released by the system when the process ends, however it ends: a crash never leaves
// the folder locked. A data folder that lives only in memory takes no lock.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolderLock {
 public:
  static constexpr const char* kFileName = ".lock";

  // Takes the lock of `folder` (made when missing); throws DataFolderInUse when another
  // program holds it, or when the folder cannot be locked at all.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace engine

#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  // Never through a link: the lock file is ours, and writing the holder's id into it must
  // not write into whatever a planted link points at.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    throw DataFolderInUse(
        fmt::format("cannot lock the data folder {} ({})", folder.string(), std::strerror(errno)));
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    char holder[32] = {};
    ssize_t n = ::pread(fd_, holder, sizeof holder - 1, 0);
    std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    ::close(fd_);
    fd_ = -1;
    if (code == EWOULDBLOCK) {
      throw DataFolderInUse(fmt::format("the data folder {} is in use by another running game{}; close it, or give "
                                        "another folder with --data-dir",
                                        folder.string(), pid.empty() ? "" : " (process " + pid + ")"));
    }
    throw DataFolderInUse(fmt::format("cannot lock the data folder {} ({})", folder.string(), std::strerror(code)));
  }
  // Who holds it, for the message of the next one to try.
  const std::string self = fmt::format("{}\n", ::getpid());
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] ssize_t written = ::pwrite(fd_, self.data(), self.size(), 0);
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace engine

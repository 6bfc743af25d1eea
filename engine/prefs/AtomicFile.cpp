/*
 * Reads files whole, replaces them through a temporary file in the same folder, and sets bad ones
 * aside under a timestamped name. Write must create, write, sync, close and rename in that order;
 * a failure on the way removes the temporary file and leaves the target alone. MoveAside and
 * CopyAside try numbered names until one is not taken. A process-wide fault step, set by
 * FailAtForTesting, is consulted by Write and by both aside calls.
 */
#include "engine/prefs/AtomicFile.h"

#include "engine/time/WallClock.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/FileText.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

AtomicFile::Step& Fault() {
  static AtomicFile::Step step = AtomicFile::Step::None;
  return step;
}

std::string SystemError(int code) { return std::strerror(code); }

// A single write may take only part of the data, say 4096 of 10000 bytes, so the loop drops what
// was taken and continues. When this returns false, errno still holds the cause.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename itself is durable only once the folder's entry is on disk.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder; open would reject
  // the empty string.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Not reported to the caller: by now the file already stands under its final name.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string Timestamp() {
  // The game's clock, so a moved clock names the file by the date the player sees.
  std::time_t now = static_cast<std::time_t>(WallClock::NowUnixMicros() / 1000000);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames without ever replacing an existing file.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  // The error is returned as a code, so that MoveAside can tell EEXIST (try the next name) from a
  // real failure.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without the flag: a hard link fails when the name is taken.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathOf(const std::filesystem::path& file) {
  // Unique per process and write, so two programs saving into one folder never share a
  // temporary file; created exclusively, so a file or link planted under the name is refused.
  static std::atomic<uint64_t> counter{0};
  // Appending to the whole path keeps the temporary file in the same folder, since a rename cannot
  // cross file systems. Process 4242 gets "prefs.json.tmp-4242-0", then "-1"; RemoveStaleTemps
  // parses this form, so change both together.
  std::filesystem::path temp = file;
  temp += fmt::format(".tmp-{}-{}", ::getpid(), counter.fetch_add(1));
  return temp;
}

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& file, std::uintmax_t limit) {
  FileText::Result text = FileText::Read(file, limit);
  return ReadResult{text.exists, std::move(text.contents), std::move(text.error)};
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents, std::string& error) {
  const std::filesystem::path temp = TempPathOf(file);
  const Step fault = Fault();
  // The caller passes errno as an argument, so it is captured before close and unlink can
  // overwrite it. An fd of -1 means the descriptor is already closed.
  auto fail = [&](const char* step, int code, int fd) {
    error = fmt::format("could not save {}: {} failed ({})", file.string(), step, SystemError(code));
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };

  // The comma expression sets errno and yields -1, so an injected failure takes the same path as a
  // real one.
  int fd = fault == Step::Open ? (errno = EACCES, -1)
                               : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  // Does not go through fail: this call created no file, so there is nothing of its own to unlink.
  if (fd < 0) {
    int code = errno;
    // No temporary name in the message: the same failure must read the same every time.
    error = fmt::format("could not save {}: cannot create a temporary file beside it ({})", file.string(), SystemError(code));
    return false;
  }
  if (fault == Step::Write || !WriteAll(fd, contents)) return fail("write", fault == Step::Write ? ENOSPC : errno, fd);
  // The data must reach the disk before the rename; otherwise a crash could leave the real name on
  // an empty or partial file.
  if (fault == Step::Sync || ::fsync(fd) != 0) return fail("sync", fault == Step::Sync ? EIO : errno, fd);
  if (::close(fd) != 0) return fail("close", errno, -1);
  if (fault == Step::Rename || ::rename(temp.c_str(), file.c_str()) != 0)
    return fail("rename", fault == Step::Rename ? EIO : errno, -1);
  SyncFolder(file.parent_path());
  return true;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  // The stamp counts whole seconds, so names can collide: n = 1 uses the plain name, then "-2" up
  // to "-999".
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path target = n == 1 ? base : fmt::format("{}-{}", base, n);
    int code = Fault() == Step::MoveAside ? EACCES : RenameNoReplace(file, target);
    if (code == 0) {
      SyncFolder(file.parent_path());
      return target;
    }
    // Only a taken name is worth another try; other errors end the search at once.
    if (code != EEXIST) {
      error = fmt::format("could not move {} aside ({})", file.string(), SystemError(code));
      return std::nullopt;
    }
  }
  error = fmt::format("could not move {} aside (too many earlier copies)", file.string());
  return std::nullopt;
}

std::optional<std::filesystem::path> AtomicFile::CopyAside(const std::filesystem::path& file, std::string& error) {
  ReadResult read = Read(file);
  if (!read.exists || !read.error.empty()) {
    error = fmt::format("could not copy {} aside ({})", file.string(), read.exists ? read.error : "it is gone");
    return std::nullopt;
  }
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path target = n == 1 ? base : fmt::format("{}-{}", base, n);
    int fd = Fault() == Step::MoveAside ? (errno = EACCES, -1)
                                        : ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = fmt::format("could not copy {} aside ({})", file.string(), SystemError(errno));
      return std::nullopt;
    }
    bool ok = WriteAll(fd, read.contents) && ::fsync(fd) == 0;
    // Saved before close and unlink, which may change errno.
    int code = errno;
    // close stands first in the condition, so the descriptor is released even when writing failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
      ::unlink(target.c_str());
      error = fmt::format("could not copy {} aside ({})", file.string(), SystemError(code));
      return std::nullopt;
    }
    SyncFolder(file.parent_path());
    return target;
  }
  error = fmt::format("could not copy {} aside (too many earlier copies)", file.string());
  return std::nullopt;
}

void AtomicFile::RemoveStaleTemps(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".tmp-";
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(file.parent_path(), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // "<name>.tmp-<pid>-<n>": left by a program that is gone when that process no longer runs.
    char* end = nullptr;
    // For "prefs.json.tmp-4242-7" this reads 4242 and stops at the dash. Names without a positive
    // number there are skipped; kill would take 0 or a negative number as a process group.
    long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (end == name.c_str() + prefix.size() || *end != '-' || pid <= 0) continue;
    // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH proves it gone:
    // EPERM means it runs under another user, so its file stays.
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    ::unlink(it->path().c_str());
  }
}

void AtomicFile::FailAtForTesting(Step step) { Fault() = step; }

}  // namespace engine

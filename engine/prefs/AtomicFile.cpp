#include "engine/prefs/AtomicFile.h"

#include "engine/time/WallClock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

AtomicFile::Step& Fault() {
  static AtomicFile::Step step = AtomicFile::Step::None;
  return step;
}

std::string SystemError(int code) { return std::strerror(code); }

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
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without the flag: a hard link fails when the name is taken.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathOf(const std::filesystem::path& file) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  return temp;
}

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& file) {
  ReadResult result;
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) return result;
  result.exists = true;
  if (!std::filesystem::is_regular_file(status)) {
    result.error = "not a regular file";
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.error = fmt::format("cannot open it ({})", SystemError(errno));
    return result;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    result.error = "read error";
    return result;
  }
  result.contents = std::move(buffer).str();
  return result;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents, std::string& error) {
  const std::filesystem::path temp = TempPathOf(file);
  const Step fault = Fault();
  auto fail = [&](const char* step, int code, int fd) {
    error = fmt::format("could not save {}: {} failed ({})", file.string(), step, SystemError(code));
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };

  int fd = fault == Step::Open ? (errno = EACCES, -1)
                               : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    int code = errno;
    error = fmt::format("could not save {}: cannot create {} ({})", file.string(), temp.string(), SystemError(code));
    return false;
  }
  if (fault == Step::Write || !WriteAll(fd, contents)) return fail("write", fault == Step::Write ? ENOSPC : errno, fd);
  if (fault == Step::Sync || ::fsync(fd) != 0) return fail("sync", fault == Step::Sync ? EIO : errno, fd);
  if (::close(fd) != 0) return fail("close", errno, -1);
  if (fault == Step::Rename || ::rename(temp.c_str(), file.c_str()) != 0)
    return fail("rename", fault == Step::Rename ? EIO : errno, -1);
  SyncFolder(file.parent_path());
  return true;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path target = n == 1 ? base : fmt::format("{}-{}", base, n);
    int code = Fault() == Step::MoveAside ? EACCES : RenameNoReplace(file, target);
    if (code == 0) {
      SyncFolder(file.parent_path());
      return target;
    }
    if (code != EEXIST) {
      error = fmt::format("could not move {} aside ({})", file.string(), SystemError(code));
      return std::nullopt;
    }
  }
  error = fmt::format("could not move {} aside (too many earlier copies)", file.string());
  return std::nullopt;
}

void AtomicFile::FailAtForTesting(Step step) { Fault() = step; }

}  // namespace engine

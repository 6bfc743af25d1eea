#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/JsonParser.h"

namespace engine {

FileText::Result FileText::Read(const std::filesystem::path& file, std::uintmax_t limit) {
  Result result;
  // Opened first and checked through the descriptor, so what is checked is what is read.
  // O_NONBLOCK keeps a FIFO from blocking the open; a regular file ignores it.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    int code = errno;
    if (code == ENOENT || code == ENOTDIR) return result;
    result.exists = true;
    result.error = fmt::format("cannot open it ({})", std::strerror(code));
    return result;
  }
  result.exists = true;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result.error = fmt::format("cannot read it ({})", std::strerror(errno));
  } else if (S_ISDIR(st.st_mode)) {
    result.error = "a folder, not a file";
  } else if (!S_ISREG(st.st_mode)) {
    result.error = "not a regular file";
  } else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    result.error = fmt::format("{} bytes, more than the limit of {} bytes", st.st_size, limit);
  }
  if (!result.error.empty()) {
    ::close(fd);
    return result;
  }
  result.contents.resize(static_cast<size_t>(st.st_size));
  size_t used = 0;
  // One byte past the limit tells a file that grew while being read.
  char extra = 0;
  while (true) {
    char* at = used < result.contents.size() ? result.contents.data() + used : &extra;
    size_t room = used < result.contents.size() ? result.contents.size() - used : 1;
    ssize_t n = ::read(fd, at, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = fmt::format("read error ({})", std::strerror(errno));
      break;
    }
    if (n == 0) break;
    if (at == &extra) {
      result.error = fmt::format("it grew past {} bytes while being read", result.contents.size());
      break;
    }
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  if (!result.error.empty()) {
    result.contents.clear();
    return result;
  }
  result.contents.resize(used);
  return result;
}

bool FileText::ParseJson(std::string_view text, nlohmann::json& out, std::string& error) {
  // The parser takes a NUL byte for the end of the text and would ignore whatever follows it.
  if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
    error = fmt::format("a NUL byte at offset {}", nul);
    return false;
  }
  // The quick reader takes what it reads exactly as the library would; the library has the rest
  // (and every error message).
  if (JsonParser::TryParse(text, out)) return true;
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> the part after the tag.
    std::string what = e.what();
    if (what.rfind("[json.exception.", 0) == 0) {
      size_t close = what.find("] ");
      if (close != std::string::npos) what.erase(0, close + 2);
    }
    error = std::move(what);
    return false;
  }
  return true;
}

}  // namespace engine

#pragma once
// Reading a whole file that came from outside the program (content, saves, a file named on
// the command line) without trusting what it is: only a regular file is read, and only up
// to a size limit, so a device (/dev/zero), a pipe or a huge file is refused with a reason
// instead of being read until memory runs out. JSON parsing that turns every parser error
// (syntax, a number beyond the double range) into a message rather than an exception.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class FileText {
 public:
  // Content files and files given on the command line.
  static constexpr std::uintmax_t kDefaultLimit = 16u << 20;

  struct Result {
    bool exists = false;
    std::string contents;
    std::string error;  // set when the file exists but was not read: "not a regular file", ...
  };

  // Follows links: a link to a regular file is read; a link to anything else is refused.
  static Result Read(const std::filesystem::path& file, std::uintmax_t limit = kDefaultLimit);

  // False with `error` set ("syntax error ...", "number overflow ...") when `text` is not JSON.
  static bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error);
};

}  // namespace engine

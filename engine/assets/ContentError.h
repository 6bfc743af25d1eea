#pragma once
// The one error that stops start-up on bad content. Its message names the file,
// the asset, the field and what was expected, so the program can print it as is.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}

  // "<file>: asset "<asset>", field "<field>": expected <expected>" (empty parts are left out).
  static ContentError At(std::string_view file, std::string_view asset, std::string_view field,
                         std::string_view expected);
};

}  // namespace engine

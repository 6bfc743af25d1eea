/*
 * Builds the message from the parts that are given.
 */
#include "engine/assets/ContentError.h"

#include <fmt/format.h>

namespace engine {

ContentError ContentError::At(std::string_view file, std::string_view asset, std::string_view field,
                              std::string_view expected) {
  std::string where(file.empty() ? "content" : file);
  if (!asset.empty()) where += fmt::format(": asset \"{}\"", asset);
  // The field follows a comma after an asset but a colon after a bare file, as in: x.json: field
  // "assets": expected an array.
  if (!field.empty()) where += fmt::format("{} field \"{}\"", asset.empty() ? ":" : ",", field);
  return ContentError(fmt::format("{}: expected {}", where, expected));
}

}  // namespace engine

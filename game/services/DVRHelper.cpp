/*
 * Splits an underscore-separated string into integers. A bad piece becomes 0 instead of being
 * dropped, so each number keeps the position its piece had in the text.
 */
#include "game/services/DVRHelper.h"

#include <cctype>
#include <charconv>

#include "game/services/DVR.h"

namespace {

// The cast matters: std::isspace is undefined for negative char values.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Surrounding white space and one leading sign are allowed, as number parsing of
// hand-typed remote values usually allows.
int32_t ParsePiece(std::string_view piece) {
  while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
  // std::from_chars accepts a minus but no plus, so the plus is removed here. The second check
  // makes "+-5" give 0 rather than -5.
  if (!piece.empty() && piece.front() == '+') {
    piece.remove_prefix(1);
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) return 0;
  }
  if (piece.empty()) return 0;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // Rejects trailing characters such as "15a" as well as numbers beyond 32 bits.
  if (error != std::errc{} || end != piece.data() + piece.size()) return 0;
  return value;
}

}  // namespace

std::vector<int32_t> DVRHelper::ParseRequirement(std::string_view text) {
  std::vector<int32_t> result;
  size_t start = 0;
  while (true) {
    const size_t cut = text.find('_', start);
    // For "15_" the first cut is at 2, giving 15; start then equals the length, the last piece is
    // empty, and the result is {15, 0}.
    result.push_back(ParsePiece(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start)));
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  return result;
}

std::vector<int32_t> DVRHelper::EventJigsawPieceRequirement() {
  return ParseRequirement(DVR::Values().EVENT_JIGSAW_PIECE_REQUIREMENT);
}

#pragma once
// Lays pictures out on one sheet: a grid of thumbnails in the given order, each shrunk to the
// same cell, written as a PNG.
#include <string>
#include <vector>

namespace app {

// False, with `error` saying why, when a picture cannot be read or the sheet cannot be written.
bool WriteContactSheet(const std::vector<std::string>& pictures, const std::string& sheet, std::string& error,
                       int cellWidth = 160, int columns = 8);

}  // namespace app

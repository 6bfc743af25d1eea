/*
 * Loads every picture first, so one that cannot be read ends the call before a sheet is written.
 * The first picture's proportions then set one cell height for the whole grid, and each picture is
 * averaged down into its own cell of a single RGB buffer. That buffer goes to disk as a PNG in one
 * write at the end.
 */
#include "app/ContactSheet.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace app {

bool WriteContactSheet(const std::vector<std::string>& pictures, const std::string& sheet, std::string& error,
                       int cellWidth, int columns) {
  if (pictures.empty()) {
    error = "there are no pictures to lay out";
    return false;
  }
  constexpr int kGap = 4;
  struct Picture {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
  };
  // The flip setting is global to stb_image, so it is set here rather than taken as some other
  // loader left it.
  stbi_set_flip_vertically_on_load(0);
  std::vector<Picture> read;
  for (const std::string& path : pictures) {
    Picture p;
    int channels = 0;
    p.pixels.reset(stbi_load(path.c_str(), &p.w, &p.h, &channels, 3));
    if (!p.pixels) {
      error = path + " cannot be read: " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
      return false;
    }
    read.push_back(std::move(p));
  }
  // With 160-wide cells a 1280x720 first picture gives 90 rows; later pictures of another shape
  // are stretched to fit.
  const int cellHeight = std::max(1, static_cast<int>(std::lround(cellWidth * double(read[0].h) / read[0].w)));
  const int cols = std::min<int>(columns, static_cast<int>(read.size()));
  // Rounds up: 10 pictures in 8 columns take (10 + 7) / 8 = 2 rows.
  const int rows = static_cast<int>((read.size() + cols - 1) / cols);
  const int W = cols * cellWidth + (cols + 1) * kGap, H = rows * cellHeight + (rows + 1) * kGap;
  // The grey of 40 stays visible in the gaps and in the unfilled cells of the last row.
  std::vector<unsigned char> out(static_cast<size_t>(W) * H * 3, 40);
  for (size_t i = 0; i < read.size(); ++i) {
    const Picture& p = read[i];
    const int x0 = kGap + static_cast<int>(i % cols) * (cellWidth + kGap);
    const int y0 = kGap + static_cast<int>(i / cols) * (cellHeight + kGap);
    // A box filter: each cell pixel is the mean of the source pixels it covers.
    for (int y = 0; y < cellHeight; ++y) {
      // A source smaller than the cell can give an empty span, so at least one row is taken and n
      // is never 0 in the division below.
      const int sy0 = y * p.h / cellHeight, sy1 = std::max(sy0 + 1, (y + 1) * p.h / cellHeight);
      for (int x = 0; x < cellWidth; ++x) {
        const int sx0 = x * p.w / cellWidth, sx1 = std::max(sx0 + 1, (x + 1) * p.w / cellWidth);
        unsigned sum[3] = {0, 0, 0}, n = 0;
        for (int sy = sy0; sy < sy1; ++sy)
          for (int sx = sx0; sx < sx1; ++sx, ++n)
            for (int c = 0; c < 3; ++c) sum[c] += p.pixels.get()[(static_cast<size_t>(sy) * p.w + sx) * 3 + c];
        unsigned char* dst = &out[(static_cast<size_t>(y0 + y) * W + x0 + x) * 3];
        for (int c = 0; c < 3; ++c) dst[c] = static_cast<unsigned char>(sum[c] / n);
      }
    }
  }
  // The framebuffer writer turns its rows over; these rows already run top to bottom.
  stbi_flip_vertically_on_write(0);
  if (!stbi_write_png(sheet.c_str(), W, H, 3, out.data(), W * 3)) {
    error = "cannot write " + sheet;
    return false;
  }
  return true;
}

}  // namespace app

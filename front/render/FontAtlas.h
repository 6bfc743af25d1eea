#pragma once
// The UI's font baked once into a single-channel bitmap, and text laid out with it.
// Layout works in units of one line height with the origin on the first line's base
// line at the text's left, x to the right and y up; it needs no GL, so the placing
// of world texts can be checked without a context.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace front {

// The font every text of the game is drawn with (DejaVu Sans Bold, Debian's fonts-dejavu-core).
inline constexpr const char* kUiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct GlyphQuad {
  float x0, y0, x1, y1;  // line-height units, y up
  float s0, t0, s1, t1;  // texture coordinates; t0 is the top edge
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  float width = 0.0f;  // of the widest line
  int lines = 0;
};

enum class TextAlign { Left, Center, Right };

class FontAtlas {
 public:
  // Throws std::runtime_error naming the file when it cannot be read or is no font.
  explicit FontAtlas(const std::string& fontPath = kUiFontPath, float bakePixelHeight = 64.0f);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<unsigned char>& pixels() const { return pixels_; }
  // Above and below the base line, in line-height units (descent is negative).
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }

  // UTF-8 text; characters the atlas lacks show as "?"; "\n" starts a new line.
  // Each line is placed by `align` about x = 0.
  TextLayout Layout(std::string_view text, TextAlign align = TextAlign::Left) const;

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // pixels from the pen, y down, as baked
    float s0, t0, s1, t1;
    float advance;
    bool present = false;
  };
  const Glyph* Find(unsigned codepoint) const;

  std::vector<unsigned char> pixels_;
  int width_ = 0, height_ = 0;
  float lineHeightPixels_ = 1.0f;
  float ascent_ = 0.0f, descent_ = 0.0f;
  // Basic Latin and Latin-1: what the game's languages write in labels.
  std::array<Glyph, 256> glyphs_{};
};

}  // namespace front

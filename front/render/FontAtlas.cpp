/*
 * Bakes two character ranges of a font into one bitmap, then places text as textured quads. The
 * constructor fills pixels_, the metrics and glyphs_, which Layout only reads afterwards. Layout
 * decodes UTF-8, looks up each glyph with Find, and converts baked pixels with y down into
 * line-height units with y up.
 */
#include "front/render/FontAtlas.h"

#include <stb_truetype.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace front {
namespace {

// Decodes one UTF-8 sequence at `i` and moves past it; a broken sequence reads as U+FFFD.
unsigned NextCodepoint(std::string_view s, size_t& i) {
  // The caller must make sure that i is inside the text.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask strips the length bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following
  // bytes. For C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 is 0xE9.
  unsigned cp = c & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so a newline after a cut-off sequence still starts a new
    // line.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace

FontAtlas::FontAtlas(const std::string& fontPath, float bakePixelHeight) {
  std::ifstream in(fontPath, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot read the font file {}", fontPath));
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (file.empty() || !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0)))
    throw std::runtime_error(fmt::format("{} is not a font stb_truetype can read", fontPath));

  const float scale = stbtt_ScaleForPixelHeight(&info, bakePixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // descent is negative in font units, so subtracting it adds the part below the base line.
  lineHeightPixels_ = static_cast<float>(ascent - descent + gap) * scale;
  ascent_ = static_cast<float>(ascent) * scale / lineHeightPixels_;
  descent_ = static_cast<float>(descent) * scale / lineHeightPixels_;

  // Basic Latin and the printable half of Latin-1, with room for mipmaps between glyphs.
  width_ = height_ = 1024;
  pixels_.assign(static_cast<size_t>(width_ * height_), 0);
  std::array<stbtt_packedchar, 95> basic{};
  std::array<stbtt_packedchar, 96> latin1{};
  stbtt_pack_range ranges[2] = {};
  // This range covers code points 32 to 126, and the next one 160 to 255.
  ranges[0] = {bakePixelHeight, 32, nullptr, static_cast<int>(basic.size()), basic.data(), 0, 0};
  ranges[1] = {bakePixelHeight, 160, nullptr, static_cast<int>(latin1.size()), latin1.data(), 0, 0};
  stbtt_pack_context pack;
  if (!stbtt_PackBegin(&pack, pixels_.data(), width_, height_, 0, 4, nullptr))
    throw std::runtime_error("the font atlas could not be set up");
  const int packed = stbtt_PackFontRanges(&pack, file.data(), 0, ranges, 2);
  // Ends the packing before the result is checked, so its working memory is released on failure
  // too.
  stbtt_PackEnd(&pack);
  if (!packed) throw std::runtime_error(fmt::format("the glyphs of {} do not fit the font atlas", fontPath));

  auto keep = [&](const stbtt_packedchar* chars, int first, int count) {
    for (int k = 0; k < count; ++k) {
      const stbtt_packedchar& p = chars[k];
      // The code point is the index, so slots outside both ranges keep present = false and Find
      // replaces them.
      Glyph& g = glyphs_[static_cast<size_t>(first + k)];
      g = {p.xoff, p.yoff, p.xoff2, p.yoff2, static_cast<float>(p.x0) / width_, static_cast<float>(p.y0) / height_,
           static_cast<float>(p.x1) / width_, static_cast<float>(p.y1) / height_, p.xadvance, true};
    }
  };
  keep(basic.data(), 32, static_cast<int>(basic.size()));
  keep(latin1.data(), 160, static_cast<int>(latin1.size()));
}

const FontAtlas::Glyph* FontAtlas::Find(unsigned codepoint) const {
  if (codepoint < glyphs_.size() && glyphs_[codepoint].present) return &glyphs_[codepoint];
  // U+FFFD from a broken sequence lies beyond the table and also ends up here as "?".
  return glyphs_['?'].present ? &glyphs_['?'] : nullptr;
}

TextLayout FontAtlas::Layout(std::string_view text, TextAlign align) const {
  TextLayout out;
  const float unit = 1.0f / lineHeightPixels_;
  size_t lineStart = 0;
  float pen = 0.0f;
  auto finishLine = [&] {
    // The shift waits for the line's end because it needs the full width: a pen at 3 moves a
    // centred line by -1.5 and a right-aligned one by -3.
    float shift = align == TextAlign::Center ? -pen / 2.0f : align == TextAlign::Right ? -pen : 0.0f;
    for (size_t k = lineStart; k < out.quads.size(); ++k) {
      out.quads[k].x0 += shift;
      out.quads[k].x1 += shift;
    }
    out.width = std::max(out.width, pen);
    ++out.lines;
    lineStart = out.quads.size();
    pen = 0.0f;
  };
  for (size_t i = 0; i < text.size();) {
    unsigned cp = NextCodepoint(text, i);
    if (cp == '\n') {
      finishLine();
      continue;
    }
    const Glyph* g = Find(cp);
    if (!g) continue;
    // The first line sits at 0, the second at -1, and so on downwards.
    const float baseline = -static_cast<float>(out.lines);
    // Glyphs with no area, such as the space, add no quad but still advance the pen. The baked y1
    // is the lower edge, so it becomes y0 here.
    if (g->x1 > g->x0 && g->y1 > g->y0)
      out.quads.push_back({pen + g->x0 * unit, baseline - g->y1 * unit, pen + g->x1 * unit, baseline - g->y0 * unit,
                           g->s0, g->t0, g->s1, g->t1});
    pen += g->advance * unit;
  }
  // Closes the last line, which no newline ends. Empty text therefore counts as one line, and
  // "a\n" as two.
  finishLine();
  return out;
}

}  // namespace front

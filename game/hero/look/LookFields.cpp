/*
 * Reads enum fields of a look by matching their text against a table of names. An absent field
 * leaves the caller's value alone, so defaults set beforehand survive, and an unknown name is
 * reported through the reader.
 */
#include "game/hero/look/LookFields.h"

#include <array>
#include <utility>

namespace Orvn {

namespace {

// Matching is exact, including case. For "quad" the value stays as it was and the failure lists
// the choices in table order: one of Inline, Quad, Blade, Hover, found "quad".
template <typename E, size_t N>
void ReadChoice(engine::FieldReader& r, const char* field, const std::array<std::pair<E, const char*>, N>& choices,
                E& out) {
  std::string name;
  if (!r.Optional(field, name)) return;
  std::string all;
  for (const auto& [value, n] : choices) {
    if (name == n) {
      out = value;
      return;
    }
    all += (all.empty() ? "" : ", ") + std::string(n);
  }
  r.Fail(field, "one of " + all + ", found \"" + name + "\"");
}

}  // namespace

void ReadHairStyle(engine::FieldReader& r, HairStyle& out) {
  // A new style can be named in content only once it has a row here, and the array's size has to
  // grow with it.
  static constexpr std::array<std::pair<HairStyle, const char*>, 10> kStyles{
      {{HairStyle::Short, "Short"}, {HairStyle::Long, "Long"}, {HairStyle::Ponytail, "Ponytail"},
       {HairStyle::Bun, "Bun"}, {HairStyle::Spiky, "Spiky"}, {HairStyle::Bald, "Bald"}, {HairStyle::Mohawk, "Mohawk"},
       {HairStyle::Pigtails, "Pigtails"}, {HairStyle::Afro, "Afro"}, {HairStyle::Bob, "Bob"}}};
  ReadChoice(r, "hairStyle", kStyles, out);
}

void ReadSkateStyle(engine::FieldReader& r, SkateStyle& out) {
  static constexpr std::array<std::pair<SkateStyle, const char*>, 4> kStyles{
      {{SkateStyle::Inline, "Inline"}, {SkateStyle::Quad, "Quad"}, {SkateStyle::Blade, "Blade"}, {SkateStyle::Hover, "Hover"}}};
  ReadChoice(r, "style", kStyles, out);
}

void ReadBootShape(engine::FieldReader& r, BootShape& out) {
  static constexpr std::array<std::pair<BootShape, const char*>, 2> kShapes{{{BootShape::High, "High"}, {BootShape::Block, "Block"}}};
  ReadChoice(r, "bootShape", kShapes, out);
}

}  // namespace Orvn

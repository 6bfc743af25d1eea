#pragma once
// A gradient in content is its colours, evenly spaced from 0 to 1:
//   [[r, g, b, a], [r, g, b, a], ...]
// each colour's alpha being the alpha key at its place.
#include "engine/assets/FieldReader.h"
#include "engine/math/Gradient.h"

template <>
struct engine::FieldCodec<engine::Gradient> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Gradient& out) {
    if (!j.is_array() || j.empty()) r.Fail(field, "an array of colours, found " + FieldReader::Describe(j));
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    for (size_t i = 0; i < j.size(); ++i) {
      Vector4 c;
      FieldCodec<Vector4>::Read(r, fmt::format("{}[{}]", field, i), j[i], c);
      const float t = j.size() == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(j.size() - 1);
      colors.push_back({c, t});
      alphas.push_back({c.a, t});
    }
    out = Gradient(std::move(colors), std::move(alphas));
  }
};

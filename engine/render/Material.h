#pragma once
// A material: a colour, named float and colour properties the game sets (a boost
// pad's glow, a hazard's tint) and an optional global colour it takes its tint from
// (the live theme colours). Materials are shared by the renderers that use them and
// owned by the MaterialLibrary for the whole run.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name, Color color = Colors::white) : name_(std::move(name)), color_(color) {}

  const std::string& name() const { return name_; }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }

  // When set, the drawn colour is the global colour of that name times this colour.
  const std::string& globalTint() const { return globalTint_; }
  void SetGlobalTint(std::string globalColorName) { globalTint_ = std::move(globalColorName); }

  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  void SetFloat(std::string_view key, float value);
  bool HasFloat(std::string_view key) const;
  Color GetColorProperty(std::string_view key, const Color& fallback = Colors::white) const;
  void SetColorProperty(std::string_view key, const Color& value);
  // Texture slots hold the name of the image the front end binds there ("" when unset).
  const std::string& GetTexture(std::string_view key) const;
  void SetTexture(std::string_view key, std::string textureName);

  // Unlit materials ignore lighting and fog (sky, glowing pads, trails).
  bool unlit = false;
  // 0 opaque .. 1 additive glow, as the front end draws it.
  float emission = 0.0f;
  // Writes depth and no colour, before everything else: it hides what lies behind it
  // (the foot inside a boot) and shows what is in front.
  bool depthOnly = false;

 private:
  std::string name_;
  Color color_;
  std::string globalTint_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::string, std::less<>> textures_;
};

// Materials by name, alive for the run.
class MaterialLibrary {
 public:
  static MaterialLibrary& Instance();
  // The material of that name, created white when missing.
  Material& Get(std::string_view name);
  Material* Find(std::string_view name);
  // A copy of the named material for one user to change and own (a new one when none has the name).
  std::unique_ptr<Material> MakeInstance(std::string_view baseName);
  void Clear();

 private:
  std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;
};

// Global shader values: colours and floats every material may read by name.
class ShaderGlobals {
 public:
  static void SetColor(std::string_view name, const Color& c);
  static Color GetColor(std::string_view name, const Color& fallback = Colors::white);
  static bool HasColor(std::string_view name);
  static void SetFloat(std::string_view name, float v);
  static float GetFloat(std::string_view name, float fallback = 0.0f);
  static void Clear();
};

}  // namespace engine

/*
 * Stores material properties, the library of shared materials and the global shader values, all in
 * maps searched by name. Reads fall back to a given default or an empty name and never add an
 * entry, while writes create or replace one. The library owns its materials and hands out plain
 * references and pointers, whereas an instance belongs to its caller.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

namespace engine {

float Material::GetFloat(std::string_view key, float fallback) const {
  // The maps compare with std::less<>, so a lookup takes the string_view directly; a std::string
  // is built only when a new key is inserted.
  auto it = floats_.find(key);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view key, float value) {
  auto it = floats_.find(key);
  if (it == floats_.end())
    floats_.emplace(std::string(key), value);
  else
    it->second = value;
}

// Tells a stored value from an unset one, which GetFloat cannot when the value equals the
// fallback.
bool Material::HasFloat(std::string_view key) const { return floats_.find(key) != floats_.end(); }

Color Material::GetColorProperty(std::string_view key, const Color& fallback) const {
  auto it = colors_.find(key);
  return it == colors_.end() ? fallback : it->second;
}

void Material::SetColorProperty(std::string_view key, const Color& value) {
  auto it = colors_.find(key);
  if (it == colors_.end())
    colors_.emplace(std::string(key), value);
  else
    it->second = value;
}

const std::string& Material::GetTexture(std::string_view key) const {
  // Returned by reference, so the empty result must outlive the call.
  static const std::string kNone;
  auto it = textures_.find(key);
  return it == textures_.end() ? kNone : it->second;
}

void Material::SetTexture(std::string_view key, std::string textureName) {
  auto it = textures_.find(key);
  if (it == textures_.end())
    textures_.emplace(std::string(key), std::move(textureName));
  else
    it->second = std::move(textureName);
}

MaterialLibrary& MaterialLibrary::Instance() {
  static MaterialLibrary lib;
  return lib;
}

Material& MaterialLibrary::Get(std::string_view name) {
  auto it = materials_.find(name);
  if (it != materials_.end()) return *it->second;
  auto m = std::make_unique<Material>(std::string(name));
  // Taken before the pointer is moved into the map. The material stays at its heap address, so the
  // reference holds as the library grows.
  Material& ref = *m;
  materials_.emplace(std::string(name), std::move(m));
  return ref;
}

Material* MaterialLibrary::Find(std::string_view name) {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Material> MaterialLibrary::MakeInstance(std::string_view baseName) {
  const Material* base = Find(baseName);
  // The copy keeps the base's name and properties but isn't entered in the library, so changing it
  // leaves the shared material alone. Without a base, nothing is registered under the name either.
  return base ? std::make_unique<Material>(*base) : std::make_unique<Material>(std::string(baseName));
}

// Destroys the materials, so references and pointers from Get and Find must not be used
// afterwards.
void MaterialLibrary::Clear() { materials_.clear(); }

namespace {
struct Globals {
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, float, std::less<>> floats;
};
Globals& G() {
  static Globals g;
  return g;
}
}  // namespace

void ShaderGlobals::SetColor(std::string_view name, const Color& c) { G().colors[std::string(name)] = c; }

Color ShaderGlobals::GetColor(std::string_view name, const Color& fallback) {
  auto it = G().colors.find(name);
  return it == G().colors.end() ? fallback : it->second;
}

bool ShaderGlobals::HasColor(std::string_view name) { return G().colors.find(name) != G().colors.end(); }
void ShaderGlobals::SetFloat(std::string_view name, float v) { G().floats[std::string(name)] = v; }

float ShaderGlobals::GetFloat(std::string_view name, float fallback) {
  auto it = G().floats.find(name);
  return it == G().floats.end() ? fallback : it->second;
}

void ShaderGlobals::Clear() {
  G().colors.clear();
  G().floats.clear();
}

}  // namespace engine

#pragma once
// Strict reading of one JSON object of content into plain values and records.
//
// Every field read is marked; Finish() rejects the fields nobody asked for, so a
// misspelt key is an error instead of a silently ignored value. Every failure is
// a ContentError naming the file, the asset and the field path ("motor.speed",
// "tiers[2]") with what was expected and what was found.
//
// A record is any struct with a member `void Read(engine::FieldReader&)`; it can
// be a field of another record or an element of a list. Other value types join
// by specialising FieldCodec<T>.
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class DataAsset;

// What a reader needs to turn an asset name into an asset.
class AssetLookup {
 public:
  virtual ~AssetLookup() = default;
  virtual DataAsset* FindAsset(std::string_view name) const = 0;
  // The kind name an asset of this type was registered under, else its class name.
  virtual std::string KindName(const std::type_info& type) const = 0;
  virtual std::string KindOf(const DataAsset& asset) const = 0;
};

template <typename T, typename Enable = void>
struct FieldCodec;

class FieldReader;
template <typename T>
concept ContentRecord = requires(T& t, FieldReader& r) { t.Read(r); };

class FieldReader {
 public:
  FieldReader(const nlohmann::json& object, std::string file, std::string asset, const AssetLookup* lookup = nullptr,
              std::string path = "");

  const std::string& File() const { return file_; }
  const std::string& Asset() const { return asset_; }
  const AssetLookup* Lookup() const { return lookup_; }
  bool Has(std::string_view name) const;

  // The field must be present.
  template <typename T>
  void Required(std::string_view name, T& out) {
    const nlohmann::json* j = Take(name);
    if (!j) Fail(Path(name), "a value (the field is required)");
    FieldCodec<T>::Read(*this, Path(name), *j, out);
  }
  // A missing field leaves `out` as it was; returns whether it was present.
  template <typename T>
  bool Optional(std::string_view name, T& out) {
    const nlohmann::json* j = Take(name);
    if (!j) return false;
    FieldCodec<T>::Read(*this, Path(name), *j, out);
    return true;
  }
  // Rejects every field not read so far.
  void Finish() const;

  // Throws the ContentError for `field` (a full path, or a name inside this object).
  [[noreturn]] void Fail(std::string_view field, std::string_view expected) const;
  // "a string \"abc\"", "the number 3", "an array", ... for messages.
  static std::string Describe(const nlohmann::json& j);

  std::string Path(std::string_view name) const { return path_.empty() ? std::string(name) : path_ + "." + std::string(name); }
  FieldReader Child(const nlohmann::json& object, const std::string& path) const {
    return FieldReader(object, file_, asset_, lookup_, path);
  }

 private:
  const nlohmann::json* Take(std::string_view name);
  const nlohmann::json& object_;
  std::string file_;
  std::string asset_;
  const AssetLookup* lookup_;
  std::string path_;
  // The fields read so far, by their place in the object: a record has a few dozen at most.
  std::vector<const nlohmann::json*> taken_;
};

// Codecs for the value types of content. `field` is the full path of the value.

template <>
struct FieldCodec<bool> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) r.Fail(field, "true or false, found " + FieldReader::Describe(j));
    out = j.get<bool>();
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, T& out) {
    bool fits = false;
    if (j.is_number_unsigned()) {
      fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    } else if (j.is_number_integer()) {
      int64_t v = j.get<int64_t>();
      fits = std::is_signed_v<T> ? v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                       v <= static_cast<int64_t>(std::numeric_limits<T>::max())
                                 : v >= 0;
    }
    if (!fits) {
      r.Fail(field, fmt::format("an integer from {} to {}, found {}", std::numeric_limits<T>::min(),
                                std::numeric_limits<T>::max(), FieldReader::Describe(j)));
    }
    out = j.get<T>();
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, T& out) {
    if (!j.is_number()) r.Fail(field, "a number, found " + FieldReader::Describe(j));
    // 1e308 is a double but no float: it would read as infinity.
    if (!(std::abs(j.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max())))
      r.Fail(field, fmt::format("a number within +-{:g}, found {}", static_cast<double>(std::numeric_limits<T>::max()),
                                FieldReader::Describe(j)));
    out = j.get<T>();
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) r.Fail(field, "a text, found " + FieldReader::Describe(j));
    out = j.get<std::string>();
  }
};

// Vectors and colours are arrays of numbers: [x, y, z], [r, g, b, a] (alpha may be left out).
template <int N>
struct FloatArrayCodec {
  static void ReadInto(const FieldReader& r, const std::string& field, const nlohmann::json& j, float* out,
                       int minimum) {
    if (!j.is_array() || static_cast<int>(j.size()) < minimum || static_cast<int>(j.size()) > N) {
      r.Fail(field, fmt::format("an array of {} numbers, found {}",
                                minimum == N ? std::to_string(N) : fmt::format("{} or {}", minimum, N),
                                FieldReader::Describe(j)));
    }
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) r.Fail(fmt::format("{}[{}]", field, i), "a number, found " + FieldReader::Describe(j[i]));
      if (!(std::abs(j[i].get<double>()) <= static_cast<double>(std::numeric_limits<float>::max())))
        r.Fail(fmt::format("{}[{}]", field, i),
               fmt::format("a number within +-{:g}, found {}", static_cast<double>(std::numeric_limits<float>::max()),
                           FieldReader::Describe(j[i])));
      out[i] = j[i].get<float>();
    }
  }
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Vector2& out) {
    FloatArrayCodec<2>::ReadInto(r, field, j, &out.x, 2);
  }
};
template <>
struct FieldCodec<Vector3> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Vector3& out) {
    FloatArrayCodec<3>::ReadInto(r, field, j, &out.x, 3);
  }
};
template <>
struct FieldCodec<Vector4> {  // also Color
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Vector4& out) {
    Vector4 v{0, 0, 0, 1};
    FloatArrayCodec<4>::ReadInto(r, field, j, &v.x, 3);
    out = v;
  }
};

template <>
struct FieldCodec<AnimationCurve> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, AnimationCurve& out) {
    std::string error;
    if (!AnimationCurve::FromJson(j, out, error)) r.Fail(field, "a curve ([[t, v], ...] or keys with tangents): " + error);
  }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) r.Fail(field, "an array, found " + FieldReader::Describe(j));
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(r, fmt::format("{}[{}]", field, i), j[i], items[i]);
    out = std::move(items);
  }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, std::optional<T>& out) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    T v{};
    FieldCodec<T>::Read(r, field, j, v);
    out = std::move(v);
  }
};

template <ContentRecord T>
struct FieldCodec<T> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, T& out) {
    if (!j.is_object()) r.Fail(field, "an object, found " + FieldReader::Describe(j));
    FieldReader child = r.Child(j, field);
    out.Read(child);
    child.Finish();
  }
};

// A reference to another asset, written as its name; null reads as none.
std::string AssetKindOrClass(const FieldReader& r, const std::type_info& type);
DataAsset* FindReferencedAsset(const FieldReader& r, const std::string& field, const std::string& name,
                               const std::type_info& wanted);
[[noreturn]] void FailWrongAssetKind(const FieldReader& r, const std::string& field, const DataAsset& found,
                                     const std::type_info& wanted);

template <typename U>
struct FieldCodec<Ref<U>> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Ref<U>& out) {
    if (j.is_null()) {
      out.Reset();
      return;
    }
    if (!j.is_string()) {
      r.Fail(field, fmt::format("the name of a {} asset, found {}", AssetKindOrClass(r, typeid(U)), FieldReader::Describe(j)));
    }
    DataAsset* found = FindReferencedAsset(r, field, j.get<std::string>(), typeid(U));
    U* typed = dynamic_cast<U*>(found);
    if (!typed) FailWrongAssetKind(r, field, *found, typeid(U));
    out = Ref<U>(typed);
  }
};

}  // namespace engine

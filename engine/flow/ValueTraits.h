/*
 * Turns JSON into typed values and typed values into label text, with one specialization per type
 * picked at compile time. Each FromJson checks the kind of the JSON first and returns false
 * without touching out when it does not fit, so a caller's earlier value survives a failed read.
 * Text is never parsed into a number or a bool.
 */
#pragma once
// How a value type of graph parameters and graph variables is read from content
// JSON and shown in labels.
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Math.h"

namespace engine::flow {

// Left undefined, so using any other type fails to compile. The second parameter exists so that
// the pointer version below can switch itself on with enable_if.
template <typename T, typename = void>
struct ValueTraits;  // only the types below (and asset pointers) are graph values

template <>
struct ValueTraits<bool> {
  static constexpr const char* Name = "bool";
  static bool FromJson(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  static std::string ToString(bool v) { return v ? "true" : "false"; }
};

template <>
struct ValueTraits<int> {
  static constexpr const char* Name = "int";
  static bool FromJson(const nlohmann::json& j, int& out) {
    // A JSON float such as 2.0 does not pass this test, so it is refused and not rounded.
    if (j.is_number_integer()) {
      auto v = j.get<int64_t>();
      if (v < INT32_MIN || v > INT32_MAX) return false;
      out = static_cast<int>(v);
      return true;
    }
    return false;
  }
  static std::string ToString(int v) { return std::to_string(v); }
};

template <>
struct ValueTraits<float> {
  static constexpr const char* Name = "float";
  static bool FromJson(const nlohmann::json& j, float& out) {
    // Whole numbers pass as well: 3 reads as 3.0f.
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
  }
  // fmt prints the shortest text that reads back as the same float, so 0.1f shows as 0.1 where
  // std::to_string would give 0.100000.
  static std::string ToString(float v) { return fmt::format("{}", v); }
};

template <>
struct ValueTraits<std::string> {
  static constexpr const char* Name = "string";
  static bool FromJson(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  static std::string ToString(const std::string& v) { return "\"" + v + "\""; }
};

template <>
struct ValueTraits<std::vector<int>> {
  static constexpr const char* Name = "int[]";
  static bool FromJson(const nlohmann::json& j, std::vector<int>& out) {
    if (!j.is_array()) return false;
    // Filled on the side so that one bad element, as in [1, "a"], leaves out as it was. An empty
    // array gives an empty list.
    std::vector<int> v;
    for (auto& e : j) {
      int x;
      if (!ValueTraits<int>::FromJson(e, x)) return false;
      v.push_back(x);
    }
    out = std::move(v);
    return true;
  }
  static std::string ToString(const std::vector<int>& v) { return fmt::format("[{}]", fmt::join(v, ", ")); }
};

template <>
struct ValueTraits<Vector3> {
  static constexpr const char* Name = "Vector3";
  static bool FromJson(const nlohmann::json& j, Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    // All three elements are checked before any is converted, because get<float> throws on an
    // element that is not a number.
    for (auto& e : j)
      if (!e.is_number()) return false;
    out = Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
  }
  static std::string ToString(const Vector3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
};

// Assets used as objects: a constant can only be "nothing"; names come from bindings.
template <typename T>
struct ValueTraits<T*, std::enable_if_t<std::is_class_v<T>>> {
  // Only pointers to class types match this specialization, so const char* is still not a graph
  // value.
  static constexpr const char* Name = "asset";
  static bool FromJson(const nlohmann::json& j, T*& out) {
    if (!j.is_null()) return false;
    out = nullptr;
    return true;
  }
  static std::string ToString(T* v) { return v ? "asset" : "NULL"; }
};

}  // namespace engine::flow

#pragma once
// How shared values compare and what they are called in messages.
#include <cmath>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/DataAsset.h"

namespace Orvn {

// The equality a change test uses: == except that a NaN equals a NaN, so a value
// stuck at NaN is not reported as changing on every write.
template <typename T>
bool DefaultEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

template <typename T>
std::string ValueTypeName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_same_v<T, int>) return "int";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else return engine::ShortTypeName(typeid(T));
}

}  // namespace Orvn

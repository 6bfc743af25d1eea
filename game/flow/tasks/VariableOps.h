#pragma once
// The comparisons and operations the variable tasks share, in the order of the
// values content gives them (0 to 4).
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Orvn {

enum class Comparison { Equal, Greater, Less, GreaterOrEqual, LessOrEqual };
enum class Operation { Set, Add, Subtract, Multiply, Divide };

inline const char* Symbol(Comparison c) {
  static const char* s[] = {"==", ">", "<", ">=", "<="};
  return s[static_cast<int>(c)];
}
inline const char* Symbol(Operation o) {
  static const char* s[] = {"=", "+=", "-=", "*=", "/="};
  return s[static_cast<int>(o)];
}

// Floats count as equal within 0.001, so values reached by arithmetic compare sanely.
inline bool Compare(float a, Comparison c, float b) {
  switch (c) {
    case Comparison::Equal: return std::fabs(a - b) < 0.001f;
    case Comparison::Greater: return a > b;
    case Comparison::Less: return a < b;
    case Comparison::GreaterOrEqual: return a >= b;
    case Comparison::LessOrEqual: return a <= b;
  }
  return false;
}
inline bool Compare(int a, Comparison c, int b) {
  switch (c) {
    case Comparison::Equal: return a == b;
    case Comparison::Greater: return a > b;
    case Comparison::Less: return a < b;
    case Comparison::GreaterOrEqual: return a >= b;
    case Comparison::LessOrEqual: return a <= b;
  }
  return false;
}

inline float Apply(float a, Operation o, float b) {
  switch (o) {
    case Operation::Set: return b;
    case Operation::Add: return a + b;
    case Operation::Subtract: return a - b;
    case Operation::Multiply: return a * b;
    case Operation::Divide: return a / b;
  }
  return a;
}
// Integer results wrap on overflow (two's complement) instead of being undefined.
// Division by 0 is the caller's to refuse.
inline int Apply(int a, Operation o, int b) {
  auto ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
  switch (o) {
    case Operation::Set: return b;
    case Operation::Add: return static_cast<int>(ua + ub);
    case Operation::Subtract: return static_cast<int>(ua - ub);
    case Operation::Multiply: return static_cast<int>(ua * ub);
    case Operation::Divide:
      if (a == std::numeric_limits<int>::min() && b == -1) return a;
      return a / b;
  }
  return a;
}

}  // namespace Orvn

/*
 * Forwards nine numbered members by index into a list of references, so that something able to
 * reach a member only by name can read and write list entries. The numbered getters and setters
 * all end in the Value_ pair, where the range check sits, and BindMembers publishes that pair to a
 * binder under the same names.
 */
#pragma once
// Exposes a list of value references as the members Value_0 .. Value_8, as
// targets for bound callbacks, animations and the binding layer. An index past
// the list reads zero and ignores writes, with a warning.
#include <fmt/format.h>

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/core/MemberBinding.h"

namespace Orvn {

template <typename T>
class VariableWrapper : public engine::Component, public IBindable {
 public:
  std::vector<BaseReference<T>> variables;

  T Value_(size_t i) const {
    if (i < variables.size()) return variables[i].Value();
    LogWarning(fmt::format("No variable at index {}", i));
    return T{};
  }
  void Value_(size_t i, const T& v) {
    if (i < variables.size()) variables[i].Value(v);
    else LogWarning(fmt::format("No variable at index {}", i));
  }
  T Value_0() const { return Value_(0); }
  T Value_1() const { return Value_(1); }
  T Value_2() const { return Value_(2); }
  T Value_3() const { return Value_(3); }
  T Value_4() const { return Value_(4); }
  T Value_5() const { return Value_(5); }
  T Value_6() const { return Value_(6); }
  T Value_7() const { return Value_(7); }
  T Value_8() const { return Value_(8); }
  void Value_0(const T& v) { Value_(0, v); }
  void Value_1(const T& v) { Value_(1, v); }
  void Value_2(const T& v) { Value_(2, v); }
  void Value_3(const T& v) { Value_(3, v); }
  void Value_4(const T& v) { Value_(4, v); }
  void Value_5(const T& v) { Value_(5, v); }
  void Value_6(const T& v) { Value_(6, v); }
  void Value_7(const T& v) { Value_(7, v); }
  void Value_8(const T& v) { Value_(8, v); }

  void BindMembers(MemberBinder& binder) override {
    // The bound must match the members Value_0 to Value_8; names are built from i, so i = 3
    // registers Value_3.
    for (size_t i = 0; i < 9; ++i) {
      // i is captured by value because the callbacks outlive the loop pass. The component is
      // captured as a plain pointer, so they must not be called once it is gone.
      binder.Property<T>(fmt::format("Value_{}", i), [this, i] { return Value_(i); },
                         [this, i](const T& v) { Value_(i, v); });
    }
  }
};

class IntVariableWrapper final : public VariableWrapper<int> {};
class FloatVariableWrapper final : public VariableWrapper<float> {};

}  // namespace Orvn

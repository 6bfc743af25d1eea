#pragma once
// SelectNonNull: project every element and keep the projections that are something
// (a non-null pointer or reference, an engaged optional, which is unwrapped).
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Util {

namespace detail {
template <typename T>
struct Unwrapped {
  using type = T;
  static T&& Get(T&& v) { return std::move(v); }
};
template <typename T>
struct Unwrapped<std::optional<T>> {
  using type = T;
  static T&& Get(std::optional<T>&& v) { return std::move(*v); }
};
}  // namespace detail

struct LinqExtensions {
  template <typename Sequence, typename Projection>
  static auto SelectNonNull(const Sequence& sequence, Projection&& projection) {
    using Projected = std::decay_t<std::invoke_result_t<Projection&, decltype(*std::begin(sequence))>>;
    using Traits = detail::Unwrapped<Projected>;
    std::vector<typename Traits::type> result;
    for (const auto& element : sequence) {
      Projected projected = std::invoke(projection, element);
      if (static_cast<bool>(projected)) result.push_back(Traits::Get(std::move(projected)));
    }
    return result;
  }
};

}  // namespace Util

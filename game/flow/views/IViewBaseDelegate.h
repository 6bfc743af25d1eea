#pragma once
// Answers which cell of a list view shows which element.
#include <cstddef>

namespace MVC::Shared {

template <typename TView, typename TData>
class ViewBase;

template <typename TView, typename TData>
class IViewBaseDelegate {
 public:
  virtual ~IViewBaseDelegate() = default;
  // The cell that shows element `viewIndex`, or nullptr when there is none.
  virtual TView* RefreshCell(ViewBase<TView, TData>& view, size_t viewIndex) = 0;
};

}  // namespace MVC::Shared

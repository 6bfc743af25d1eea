#pragma once
// One cell of a list view: shows one element of the view's model.
#include "engine/scene/Component.h"

namespace MVC::Shared {

template <typename TData>
class ViewElementCore : public engine::Component {
 public:
  using DataType = TData;
  // Shows `data`; cells override it (the base shows nothing).
  virtual void SetData(const TData& data) {}
};

}  // namespace MVC::Shared

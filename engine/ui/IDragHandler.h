#pragma once
// Something the pointer can drag (scroll areas). UIRoot routes a press that moved
// past its drag threshold to the nearest handler above the pressed element.
#include "engine/math/Math.h"

namespace engine {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag() = 0;
  // Movement since the last call, in canvas units.
  virtual void OnDrag(const Vector2& canvasDelta) = 0;
  virtual void OnEndDrag() = 0;
};

}  // namespace engine

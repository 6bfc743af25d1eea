/*
 * Keeps axis values in one process-wide map, created on first use. A written value is clamped and
 * stays until it is overwritten or Reset empties the map; nothing here changes it from frame to
 * frame.
 */
#include "engine/input/InputAxes.h"

#include <map>

#include "engine/math/Math.h"

namespace engine {

namespace {
std::map<std::string, float, std::less<>>& Axes() {
  static std::map<std::string, float, std::less<>> axes;
  return axes;
}
}  // namespace

float InputAxes::GetAxis(std::string_view name) {
  auto it = Axes().find(name);
  return it == Axes().end() ? 0.0f : it->second;
}

void InputAxes::SetAxis(std::string_view name, float value) {
  Axes().insert_or_assign(std::string(name), Mathf::Clamp(value, -1.0f, 1.0f));
}

void InputAxes::Reset() { Axes().clear(); }

}  // namespace engine

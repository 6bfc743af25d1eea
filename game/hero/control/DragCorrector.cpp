/*
 * Computes the drag threshold once, on Awake, and writes it to the UI roots found in the scene.
 */
#include "game/hero/control/DragCorrector.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"

using namespace engine;

namespace Orvn {

int DragCorrector::ThresholdFor(float dpi) const {
  if (basePpi <= 0) return baseThreshold;
  // Multiplying before the integer division keeps precision: with 6 and 210, 300 dpi gives 8, not
  // 6.
  return baseThreshold * static_cast<int>(dpi) / basePpi;
}

void DragCorrector::Awake() {
  if (basePpi <= 0) {
    LogWarning("basePpi must be positive; the drag threshold is left as it is");
    return;
  }
  const int threshold = ThresholdFor(Screen::dpi());
  for (UIRoot* root : scene().FindObjectsOfType<UIRoot>(true)) root->dragThreshold = static_cast<float>(threshold);
}

}  // namespace Orvn

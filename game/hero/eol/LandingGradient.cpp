/*
 * Walks the child cells from last to first and hands each one its colour and multiplier, so
 * reordering the cells in the hierarchy renumbers them.
 */
#include "game/hero/eol/LandingGradient.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/hero/eol/LandingCell.h"

namespace Orvn {

void LandingGradient::ApplyGradient() {
  std::vector<LandingCell*> cells = gameObject().GetComponentsInChildren<LandingCell>();
  std::reverse(cells.begin(), cells.end());
  const int n = static_cast<int>(cells.size());
  for (int i = 0; i < n; ++i) {
    float t = engine::Mathf::InverseLerp(0.0f, static_cast<float>(n - 1), static_cast<float>(i));
    // With 11 cells, i = 3 gives t = 0.3 and a multiplier of 1.3.
    cells[static_cast<size_t>(i)]->Initialize(gradient.Evaluate(t), 1.0f + 0.1f * static_cast<float>(i));
  }
}

}  // namespace Orvn

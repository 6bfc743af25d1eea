/*
 * Keeps the event panel off while the menu comes in, then grows it from nothing to full size if
 * the event is active at that moment.
 */
#include "game/flow/screens/MainMenuView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orvn {

void MainMenuView::OnShowStart() {
  if (engine::Transform* panel = eventProgressPanel.Get()) panel->gameObject().SetActive(false);
}

void MainMenuView::OnShowEnd() {
  if (TestShowEventProgressPanel()) ShowEventProgressPanel();
}

void MainMenuView::ShowEventProgressPanel() {
  engine::Transform* panel = eventProgressPanel.Get();
  if (!panel) return;
  // Ends a pop left from an earlier show, so two tweens do not drive one scale.
  engine::Tweens::Kill(*panel);
  panel->gameObject().SetActive(true);
  panel->SetLocalScale(engine::Vector3(0.0f));
  engine::Tweens::Scale(*panel, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace Orvn

#include "game/shop/unlocks/UnlockNotificationsView.h"

#include "engine/scene/GameObject.h"

namespace Orvn {

void UnlockNotificationsView::SetVisible(bool isVisible) {
  if (engine::Animator* a = animator.Get()) a->SetBool("IsVisible", isVisible);
  // No animation clips here: the animator's flag is the frame's visibility.
  gameObject().SetActive(isVisible);
}

}  // namespace Orvn

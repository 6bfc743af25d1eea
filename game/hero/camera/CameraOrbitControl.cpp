/*
 * Keeps one component reachable through a static pointer and answers axis queries from it, with
 * the first touch deciding whether the interface blocks them.
 */
#include "game/hero/camera/CameraOrbitControl.h"

#include "engine/input/TouchScreen.h"
#include "engine/ui/UIRoot.h"

namespace Orvn {
namespace {
CameraOrbitControl* g_source = nullptr;
}

CameraOrbitControl* CameraOrbitControl::Source() { return g_source; }

void CameraOrbitControl::Start() { g_source = this; }

void CameraOrbitControl::OnDestroy() {
  // Another instance may have taken over in its Start; its registration must survive this one's
  // end.
  if (g_source == this) g_source = nullptr;
}

// The axis name is ignored: every name gets the same value.
float CameraOrbitControl::GetAxis(std::string_view) const {
  auto& touch = engine::TouchScreen::Current();
  if (touch.touchCount() > 0)
    if (engine::UIRoot* ui = engine::UIRoot::Main(); ui && ui->HitTest(touch.GetTouch(0).position)) return 0.0f;
  return stickHorizontal;
}

}  // namespace Orvn

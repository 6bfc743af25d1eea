/*
 * Returns a prefab whose function furnishes the object it is given: a rounded 900 by 150 panel
 * carrying the UINotification, and a child named Message whose label stretches over the panel. The
 * label gets a font size here but no text.
 */
#include "game/services/ads/AdWarningNotification.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

engine::Prefab AdWarningNotification() {
  return {"AdWarningNotification", [](engine::GameObject& o) {
            using namespace engine;
            o.AddComponent<UIRect>().Place({0.5f, 0.22f}, {0, 0}, {900, 150});
            o.AddComponent<UINotification>();
            auto& back = o.AddComponent<Image>();
            back.sprite = "rounded";
            back.color = {0.12f, 0.10f, 0.18f, 0.92f};
            GameObject& text = o.scene().CreateObject("Message", &o.transform());
            text.AddComponent<UIRect>().Stretch();
            auto& label = text.AddComponent<Label>();
            label.fontSize = 40;
          }};
}

}  // namespace Orvn

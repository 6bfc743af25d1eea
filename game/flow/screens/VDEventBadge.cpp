/*
 * Keeps the event's badge and its daily notice current. On each frame Update switches the body to
 * match eventActive, counts how long the main menu has stood alone and rebuilds the label from the
 * shared values. Once the count reaches the calm time it calls ShowNoticeOnceADay, which checks
 * the stored day, stores today and shows noticePrefab with the days left.
 */
#include "game/flow/screens/VDEventBadge.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/DateTime.h"
#include "game/core/LocalizedText.h"
#include "game/core/TextFormatter.h"

namespace Orvn {

engine::Prefab VDEventBadge::Notice() {
  return {"VDEventNotice", [](engine::GameObject& o) {
            using namespace engine;
            // High on the menu, under the badge, and taking no taps: the buttons stay free.
            o.AddComponent<UIRect>().Place({0.5f, 0.8f}, {0, 0}, {900, 130});
            o.AddComponent<UINotification>();
            auto& back = o.AddComponent<Image>();
            back.sprite = "rounded";
            back.color = {0.55f, 0.1f, 0.3f, 0.92f};
            back.raycastTarget = false;
            GameObject& text = o.scene().CreateObject("Message", &o.transform());
            text.AddComponent<UIRect>().Stretch();
            text.AddComponent<Label>().fontSize = 40;
          }};
}

void VDEventBadge::ShowNoticeOnceADay() {
  if (!noticePrefab) return;
  // Dates count, not hours: shown at 23:50, it may show again at 00:10, as the dates are a day
  // apart. A stored day later than today gives a negative span and keeps it quiet too.
  const DateTime today = DateTime::Now().Date();
  // Whole days since it last showed, as the once-a-day rules count them.
  if ((today - noticeLastShown.Value().dateTime.Date()).TotalDays() < 1.0) return;
  engine::UIRoot* ui = engine::UIRoot::Main();
  if (!ui) return;
  // Stored after the checks that can still stop the notice, so a day is not used up when there is
  // no UI.
  noticeLastShown.Value(UDateTime(today));
  engine::PreferenceStore::Current().Flush();
  const std::string text = ApplyTextPattern(engine::Localization::GetTranslation(kNoticeTerm),
                                            std::to_string(std::max(0, daysRemaining.Value())));
  ui->ShowNotification(noticePrefab, {.message = text, .duration = 3.0f});
}

void VDEventBadge::Update() {
  const bool running = eventActive.Value();
  if (engine::GameObject* b = body.Get(); b && b->activeSelf() != running) b->SetActive(running);
  // The flow starts the event after the menu is built: the first frame it runs, not OnEnable.
  if (running && !noticeChecked_) {
    engine::UIRoot* ui = engine::UIRoot::Main();
    // A frame with anything else showing sets the count back to zero, so the calm time must be
    // unbroken.
    calmSeconds_ = ui && ui->OnlyShowing("MainMenu") ? calmSeconds_ + engine::Time::deltaTime() : 0.0f;
    if (calmSeconds_ >= kNoticeCalmSeconds) {
      // Set whatever the call below decides, so the stored day is looked at once per enabling.
      noticeChecked_ = true;
      ShowNoticeOnceADay();
    }
  }
  engine::Label* l = label.Get();
  if (!running || !l) return;
  const int days = daysRemaining.Value();
  // Rounded down, so 99.7 hearts against a price of 100 read "99 / 100" and do not look like
  // enough.
  const int have = static_cast<int>(std::floor(hearts.Value()));
  const int need = static_cast<int>(std::lround(giftPrice.Value()));
  std::string text = need > 0 ? fmt::format("{} / {}", have, need) : fmt::format("{}", have);
  text += "  -  " + (days == 1 ? Translated("EVENT_LAST_DAY") : Translated("EVENT_DAYS_LEFT", std::to_string(days)));
  if (l->text != text) l->text = text;
}

}  // namespace Orvn

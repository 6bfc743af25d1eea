#pragma once
// The seasonal event's line on the main menu: the hearts collected and the days left,
// shown only while the event runs. Once a day, as the menu shows during the event, a
// notice says how many days are left (the day it last showed is stored).
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/scene/Prefab.h"
#include "game/core/BaseReference.h"
#include "game/core/UDateTime.h"

namespace Orvn {

class VDEventBadge final : public engine::Component {
 public:
  BaseReference<bool> eventActive{false};
  BaseReference<int> daysRemaining{0};
  BaseReference<float> hearts{0.0f};
  BaseReference<float> giftPrice{0.0f};
  engine::Ref<engine::Label> label;
  engine::Ref<engine::GameObject> body;
  // The day the notice last showed; the minimum date-time before it ever did.
  BaseReference<UDateTime> noticeLastShown;
  engine::Prefab noticePrefab;

  // The localization term of the notice: a pattern, {0} the days left.
  static constexpr const char* kNoticeTerm = "EVENT_NOTICE";
  static engine::Prefab Notice();

  // The notice waits until the menu has stood alone this long, so it never lands on the
  // daily gift or another pop-up the menu opens with.
  static constexpr float kNoticeCalmSeconds = 1.0f;

  void OnEnable() override {
    noticeChecked_ = false;
    calmSeconds_ = 0.0f;
  }
  void Update() override;
  std::string TypeName() const override { return "VDEventBadge"; }

 private:
  void ShowNoticeOnceADay();
  bool noticeChecked_ = false;  // this showing of the menu, while the event runs
  float calmSeconds_ = 0.0f;    // how long the menu has shown alone
};

}  // namespace Orvn

/*
 * Asks the player to rate the game and reports the result. ShowRatePopup decides whether to ask,
 * stores the caller's callback and then either shows the screen or applies a preset answer. Both
 * ways end in Answer, which sends the event, updates the stored preference and runs the callback.
 * The single instance holds that state between the two steps.
 */
#include "game/services/review/RatePopup.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/LocalizedText.h"
#include "game/flow/screens/ClosablePanel.h"
#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

// The match is exact and case-sensitive. Text for RateAnswer::Player is not recognised and gives
// nullopt like any unknown word.
std::optional<RateAnswer> ParseRateAnswer(const std::string& text) {
  if (text == "accept") return RateAnswer::Accept;
  if (text == "decline") return RateAnswer::Decline;
  if (text == "none") return RateAnswer::None;
  if (text == "never") return RateAnswer::Never;
  return std::nullopt;
}

RatePopup& RatePopup::Instance() {
  static RatePopup popup;
  return popup;
}

void RatePopup::ShowRatePopup(std::function<void()> PopupClosed) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  engine::UIRoot* ui = engine::UIRoot::Main();
  // Only a real player's answer needs a UI; a preset one works without it. A stored never-ask flag
  // blocks both.
  const bool show = answer != RateAnswer::None && prefs.GetInt(kNeverAskKey, 0) == 0 && (answer != RateAnswer::Player || ui);
  if (!show) {
    // The callback runs even when nothing is shown, so a caller waiting for the pop-up to close
    // can go on.
    if (PopupClosed) PopupClosed();
    return;
  }
  ++shown_;
  // Must be stored before Answer is called below, since a preset answer runs it before this method
  // returns. With the screen it runs later, from a button.
  closed_ = std::move(PopupClosed);
  GameAnalytics::NewDesignEvent("Store:RateApp:Displayed");
  if (answer == RateAnswer::Player) {
    ShowScreen();
    return;
  }
  Answer(answer);
}

void RatePopup::Answer(RateAnswer given, int stars) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  if (given == RateAnswer::Accept) {
    GameAnalytics::NewDesignEvent("Store:RateApp:Accepted", static_cast<float>(stars));
    // Accepting also sets the never-ask flag, so a player who agreed is not asked again.
    prefs.SetInt(kNeverAskKey, 1);
    opened_ = kStorePage;
  } else if (given == RateAnswer::Decline || given == RateAnswer::Never) {
    // "Never" is reported as a decline too and differs only in the flag; a plain decline leaves
    // the flag alone, so the pop-up can return.
    GameAnalytics::NewDesignEvent("Store:RateApp:Declined");
    if (given == RateAnswer::Never) prefs.SetInt(kNeverAskKey, 1);
  }
  // Moved out and cleared before the call, so the callback can open the pop-up again and store a
  // new one without losing it, and a second answer does not run the old one twice.
  std::function<void()> closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed();
}

// Five stars, not now, never: each closes the pop-up with its answer.
void RatePopup::ShowScreen() {
  engine::UIRoot* ui = engine::UIRoot::Main();
  engine::Prefab screen{"RatePopup", [](engine::GameObject& o) {
    o.AddComponent<engine::UIRect>().Stretch();
    auto& n = o.AddComponent<engine::UINotification>();
    auto& shade = o.AddComponent<engine::Image>();
    shade.color = {0.02f, 0.03f, 0.08f, 0.6f};
    auto node = [](engine::GameObject& parent, const std::string& name, engine::Vector2 pos, engine::Vector2 size) {
      engine::GameObject& c = parent.scene().CreateObject(name, &parent.transform());
      c.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, pos, size);
      return &c;
    };
    engine::GameObject& box = *node(o, "Box", {0, 0}, {820, 700});
    auto& panel = box.AddComponent<engine::Image>();
    panel.sprite = "panel";
    panel.color = {0.13f, 0.16f, 0.30f, 0.97f};
    auto& title = node(box, "Title", {0, 220}, {760, 120})->AddComponent<engine::Label>();
    title.text = Translated("ENJOYING_THE_GAME");
    title.fontSize = 56;
    // The click handlers run long after this builder has returned, so they hold a reference that
    // they test before use.
    engine::Ref<engine::UINotification> self(&n);
    std::vector<engine::Button*> answers;
    auto button = [&](const char* name, const char* caption, float y, engine::Color color, RateAnswer given) {
      engine::GameObject& b = *node(box, name, {0, y}, {560, 120});
      auto& face = b.AddComponent<engine::Image>();
      face.sprite = "button";
      face.color = color;
      auto& text = node(b, "Caption", {0, 0}, {540, 120})->AddComponent<engine::Label>();
      text.text = Translated(caption);
      text.fontSize = 44;
      auto& answer = b.AddComponent<engine::Button>();
      // Captures by value only, because the builder's locals are gone by the time of a click. The
      // pop-up is told to close before Answer runs the caller's callback.
      answer.onClick.Add([self, given] {
        if (engine::UINotification* p = self.Get()) p->Close();
        RatePopup::Instance().Answer(given);
      });
      answers.push_back(&answer);
    };
    // The order of these calls matters: the close handling below takes answers[1], which has to be
    // the "not now" button.
    button(kRateButton, "RATE_5_STARS", 50, {1.0f, 0.76f, 0.18f, 1}, RateAnswer::Accept);
    button(kLaterButton, "NOT_NOW", -100, {0.27f, 0.80f, 0.45f, 1}, RateAnswer::Decline);
    button(kNeverButton, "NEVER", -240, {0, 0, 0, 0.4f}, RateAnswer::Never);
    // Escape or a tap beside the box answers "not now".
    MakeClosable(o, {answers[1]}).AddBackdrop();
  }};
  ui->ShowNotification(screen, engine::NotificationOptions{.duration = 0.0f, .queued = false});
}

// Drops a waiting callback without running it. The preset answer and the stored never-ask flag
// stay as they are.
void RatePopup::Reset() {
  closed_ = nullptr;
  shown_ = 0;
  opened_.clear();
}

}  // namespace Orvn

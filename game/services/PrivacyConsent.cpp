#include "game/services/PrivacyConsent.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"

namespace Orvn {

PrivacyConsent& PrivacyConsent::Instance() {
  static PrivacyConsent instance;
  return instance;
}

bool PrivacyConsent::Accepted() const {
  return engine::PreferenceStore::Current().GetInt(kAcceptedKey, 0) == 1;
}

bool PrivacyConsent::IsShowing() const {
  engine::GameObject* p = panel_.Get();
  if (!p) return false;
  auto* e = p->GetComponent<engine::UIElement>();
  return e && e->IsVisible();
}

void PrivacyConsent::ShowPrivacySettings(engine::UIRoot* root) {
  if (Accepted()) {
    ReportDismissed();
    return;
  }
  if (!root) root = engine::UIRoot::Main();
  if (!root) {
    // Nothing to show the notice on (a headless tool): nothing keeps the player waiting.
    engine::Log::Warning(engine::Log::Line("PrivacyConsent", "no UI root to show the consent screens on"));
    ReportDismissed();
    return;
  }
  engine::GameObject* p = panel_.Get();
  if (!p || &p->scene() != &root->scene()) p = &BuildPanel(*root);
  root->Show(*p->GetComponent<engine::UIElement>(), {.immediate = false});
}

engine::GameObject& PrivacyConsent::BuildPanel(engine::UIRoot& root) {
  engine::GameObject& panel = root.scene().CreateObject(kPanelName, &root.transform());
  auto& rect = panel.AddComponent<engine::UIRect>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.sizeDelta = {0.0f, 0.0f};
  auto& element = panel.AddComponent<engine::UIElement>();
  element.category = kCategory;

  engine::GameObject& message = root.scene().CreateObject("Message", &panel.transform());
  message.AddComponent<engine::UIRect>().Place({0.5f, 0.6f}, {0.0f, 0.0f}, {900.0f, 400.0f});
  message.AddComponent<engine::Label>().SetText(
      "We use your data to show ads and measure how the game is played. Accept to continue.");

  engine::GameObject& accept = root.scene().CreateObject("Accept", &panel.transform());
  accept.AddComponent<engine::UIRect>().Place({0.5f, 0.3f}, {0.0f, 0.0f}, {500.0f, 160.0f});
  accept.AddComponent<engine::Button>().onClick.Add([this] { Accept(); });
  engine::GameObject& text = root.scene().CreateObject("Text", &accept.transform());
  text.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 160.0f});
  text.AddComponent<engine::Label>().SetText("Accept");

  panel.SetActive(false);
  panel_ = engine::Ref<engine::GameObject>(&panel);
  return panel;
}

void PrivacyConsent::Accept() {
  auto& store = engine::PreferenceStore::Current();
  store.SetInt(kAcceptedKey, 1);
  store.Flush();
  if (engine::GameObject* p = panel_.Get())
    if (auto* e = p->GetComponent<engine::UIElement>()) e->Hide();
  ReportDismissed();
}

void PrivacyConsent::ReportDismissed() {
  auto copy = listeners_;
  for (auto& [id, fn] : copy)
    if (listeners_.count(id)) fn();
}

int PrivacyConsent::AddAllScreensDismissedListener(std::function<void()> listener) {
  int id = nextId_++;
  listeners_[id] = std::move(listener);
  return id;
}

void PrivacyConsent::RemoveAllScreensDismissedListener(int id) { listeners_.erase(id); }

void PrivacyConsent::Reset() {
  listeners_.clear();
  panel_.Reset();
  protectedRegion_ = false;
}

}  // namespace Orvn

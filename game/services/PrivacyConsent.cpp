/*
 * Shows a consent notice, stores the player's acceptance in the preferences and tells listeners
 * when nothing more is to be shown. ShowPrivacySettings either reports dismissal straight away or
 * shows a panel, whose button leads to Accept and from there to the same report. The panel is
 * built on demand and reused while it belongs to the scene of the requested root. Listeners should
 * be added before the screens are requested, because the report can come inside that call.
 */
#include "game/services/PrivacyConsent.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/LocalizedText.h"

namespace Orvn {

PrivacyConsent& PrivacyConsent::Instance() {
  static PrivacyConsent instance;
  return instance;
}

bool PrivacyConsent::Accepted() const {
  // A missing key reads as 0, and only a stored 1 counts as accepted.
  return engine::PreferenceStore::Current().GetInt(kAcceptedKey, 0) == 1;
}

bool PrivacyConsent::IsShowing() const {
  engine::GameObject* p = panel_.Get();
  if (!p) return false;
  auto* e = panelElement_.Get(p);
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
  // A panel from another scene cannot be shown under this root, so a new one is built and panel_
  // moves on to it.
  if (!p || &p->scene() != &root->scene()) p = &BuildPanel(*root);
  root->Show(*p->GetComponent<engine::UIElement>(), {.immediate = false});
}

namespace {

engine::GameObject& Place(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 pos, engine::Vector2 size) {
  engine::GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.AddComponent<engine::UIRect>().Place(anchor, pos, size);
  return o;
}

engine::Label& Words(engine::GameObject& o, const std::string& text, float size, engine::Color color) {
  auto& l = o.AddComponent<engine::Label>();
  l.SetText(text);
  l.fontSize = size;
  l.color = color;
  return l;
}

}  // namespace

// A dark panel over a dimmed screen, light text and a filled Accept button: readable over
// whatever is behind it (at first start, nothing but the sky).
engine::GameObject& PrivacyConsent::BuildPanel(engine::UIRoot& root) {
  const engine::Color panelColor{0.13f, 0.16f, 0.30f, 0.97f};
  const engine::Color text{1.0f, 1.0f, 1.0f, 1.0f};
  engine::GameObject& panel = root.scene().CreateObject(kPanelName, &root.transform());
  // The outer object stretches over its parent and carries the dimming image, while the box inside
  // it has a fixed size. Offsets are relative to the anchor: the title hangs from the top edge
  // with a negative y, the button rises from the bottom edge with a positive one.
  panel.AddComponent<engine::UIRect>().Stretch();
  auto& element = panel.AddComponent<engine::UIElement>();
  element.category = kCategory;
  panel.AddComponent<engine::Image>().color = {0.02f, 0.03f, 0.08f, 0.75f};

  engine::GameObject& box = Place(panel, "Box", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1000.0f});
  auto& boxImage = box.AddComponent<engine::Image>();
  boxImage.sprite = "panel";
  boxImage.color = panelColor;
  Words(Place(box, "Title", {0.5f, 1.0f}, {0.0f, -140.0f}, {800.0f, 120.0f}), Translated("YOUR_PRIVACY"), 76.0f, text);
  Words(Place(box, "Message", {0.5f, 1.0f}, {0.0f, -420.0f}, {760.0f, 380.0f}),
        Translated("PRIVACY_MESSAGE"), 48.0f,
        {0.88f, 0.91f, 1.0f, 1.0f});

  engine::GameObject& accept = Place(box, "Accept", {0.5f, 0.0f}, {0.0f, 170.0f}, {520.0f, 170.0f});
  auto& buttonImage = accept.AddComponent<engine::Image>();
  buttonImage.sprite = "button";
  buttonImage.color = {0.27f, 0.80f, 0.45f, 1.0f};
  accept.AddComponent<engine::Button>().onClick.Add([this] { Accept(); });
  engine::GameObject& caption = Place(accept, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 160.0f});
  Words(caption, Translated("ACCEPT"), 60.0f, text);

  // Left inactive here; ShowPrivacySettings passes the panel to the root's Show once it is built.
  panel.SetActive(false);
  panel_ = engine::Ref<engine::GameObject>(&panel);
  return panel;
}

void PrivacyConsent::Accept() {
  auto& store = engine::PreferenceStore::Current();
  // The choice is stored before the listeners run, so a listener that asks Accepted() already gets
  // true.
  store.SetInt(kAcceptedKey, 1);
  store.Flush();
  if (engine::GameObject* p = panel_.Get())
    if (auto* e = p->GetComponent<engine::UIElement>()) e->Hide();
  ReportDismissed();
}

void PrivacyConsent::ReportDismissed() {
  // Listeners may add or remove listeners while being called, so the loop walks a copy. The lookup
  // skips one removed earlier in the round: if listener 1 removes 2, then 1 and 3 still run. One
  // added meanwhile waits for the next report.
  auto copy = listeners_;
  for (auto& [id, fn] : copy)
    if (listeners_.count(id)) fn();
}

int PrivacyConsent::AddAllScreensDismissedListener(std::function<void()> listener) {
  int id = nextId_++;
  // The listener must not be empty, since ReportDismissed calls it without a check.
  listeners_[id] = std::move(listener);
  return id;
}

void PrivacyConsent::RemoveAllScreensDismissedListener(int id) { listeners_.erase(id); }

// The stored acceptance is kept, and nextId_ keeps counting, so an id from before the reset cannot
// remove a listener added later.
void PrivacyConsent::Reset() {
  listeners_.clear();
  panel_.Reset();
  protectedRegion_ = false;
}

}  // namespace Orvn

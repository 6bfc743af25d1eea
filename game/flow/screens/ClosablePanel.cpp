/*
 * Closes panels the way the player would and tracks which of them lies on top. Enabling a panel
 * appends it to a shared list and disabling removes it, so the list runs from oldest to newest.
 * Close presses the first button that takes a click, then falls back to the callback, while
 * CanClose asks the same questions without acting. Both first check that the panel is not already
 * on its way out.
 */
#include "game/flow/screens/ClosablePanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

void ClosablePanel::CloseOnTap(engine::GameObject& shade) {
  auto* button = shade.GetComponent<engine::Button>();
  // Reuses a button the shade already has, so its other listeners stay and this one is added.
  if (!button) button = &shade.AddComponent<engine::Button>();
  engine::Ref<ClosablePanel> self(this);
  button->onClick.Add([self] {
    if (ClosablePanel* p = self.Get()) p->Close();
  });
}

void ClosablePanel::AddBackdrop() {
  engine::GameObject& backdrop = gameObject().scene().CreateObject("Beside", &transform());
  backdrop.AddComponent<engine::UIRect>().Stretch();
  // Clear, but it takes the tap.
  backdrop.AddComponent<engine::Image>().color = {0, 0, 0, 0};
  // First sibling means drawn beneath the box, so only taps that miss the box land here.
  backdrop.transform().SetAsFirstSibling();
  CloseOnTap(backdrop);
}

bool ClosablePanel::CanClose() const {
  if (!Showing()) return false;
  for (const auto& way : ways)
    if (engine::Button* b = way.Get(); b && b->CanClick()) return true;
  return static_cast<bool>(close);
}

bool ClosablePanel::Close() {
  // A second call during the closing animation presses nothing, yet still reports true while the
  // panel covers.
  if (!Showing()) return Covering();  // on its way out already
  for (const auto& way : ways)
    if (engine::Button* b = way.Get(); b && b->CanClick()) return b->Click();
  // An empty std::function throws when called, so it is tested first.
  return close && close();
}

// Shown and not on its way out: a panel hiding or a pop-up closing takes no more closing.
bool ClosablePanel::Showing() const {
  if (!isActiveAndEnabled()) return false;
  if (auto* e = gameObject().GetComponent<engine::UIElement>(); e && !e->IsVisible()) return false;
  if (auto* n = gameObject().GetComponent<engine::UINotification>(); n && !n->IsOpen()) return false;
  return true;
}

// Still over what lies beneath: shown, or on its way out.
bool ClosablePanel::Covering() const {
  if (!isActiveAndEnabled()) return false;
  if (auto* e = gameObject().GetComponent<engine::UIElement>(); e && e->state() == engine::UIElementState::Hidden)
    return false;
  if (auto* n = gameObject().GetComponent<engine::UINotification>(); n && n->state() == engine::NotificationState::Closed)
    return false;
  return true;
}

ClosablePanel* ClosablePanel::Top() {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (ClosablePanel* p = it->Get(); p && p->Covering()) return p;
  return nullptr;
}

void ClosablePanel::OnEnable() { open_.emplace_back(this); }

void ClosablePanel::OnDisable() {
  // Dead references are swept out along with this panel's own entry.
  std::erase_if(open_, [this](const engine::Ref<ClosablePanel>& r) { return !r.Get() || r.Get() == this; });
}

ClosablePanel& MakeClosable(engine::GameObject& panel, std::initializer_list<engine::Button*> ways,
                            engine::GameObject* shade) {
  auto& closable = panel.AddComponent<ClosablePanel>();
  // The order given is the order Close tries them in; null buttons are skipped.
  for (engine::Button* way : ways)
    if (way) closable.ways.emplace_back(way);
  if (shade) closable.CloseOnTap(*shade);
  return closable;
}

}  // namespace Orvn

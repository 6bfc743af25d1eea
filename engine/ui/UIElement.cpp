/*
 * Drives a panel between hidden and visible and keeps a global registry of panels. Show and Hide
 * set the state and raise the start event; Update then moves visibility_ until FinishShow or
 * FinishHide settles it. state_ stays empty until the first Show or Hide, and the object's active
 * flag answers meanwhile.
 */
#include "engine/ui/UIElement.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Never freed: a panel of a scene torn down at exit may outlive any static.
std::vector<UIElement*>& Registry() {
  static auto* all = new std::vector<UIElement*>();
  return *all;
}
}  // namespace

UIElement::UIElement() {
  auto& all = Registry();
  allIndex_ = all.size();
  all.push_back(this);
}

UIElement::~UIElement() {
  auto& all = Registry();
  // Removal is constant time: the last panel takes the freed slot and its stored index is updated
  // to match.
  all[allIndex_] = all.back();
  all[allIndex_]->allIndex_ = allIndex_;
  all.pop_back();
}

const std::vector<UIElement*>& UIElement::All() { return Registry(); }

const std::string& UIElement::Name() const { return elementName.empty() ? gameObject().name() : elementName; }

UIElementState UIElement::state() const {
  if (state_) return *state_;
  return gameObject().activeSelf() ? UIElementState::Visible : UIElementState::Hidden;
}

bool UIElement::IsVisible() const {
  UIElementState s = state();
  return s == UIElementState::Showing || s == UIElementState::Visible;
}

float UIElement::visibility() const {
  if (state_) return visibility_;
  return gameObject().activeSelf() ? 1.0f : 0.0f;
}

void UIElement::Show(bool immediate) {
  UIElementState s = state();
  // The first call seeds visibility_ from the active flag. Later calls keep the value reached, so
  // a Show during a hide at 0.6 climbs from 0.6.
  if (!state_) visibility_ = visibility();
  if (s == UIElementState::Showing) {
    if (immediate) FinishShow();
    return;
  }
  state_ = UIElementState::Showing;
  gameObject().SetActive(true);
  onShowStart.Invoke();
  if (immediate || showDuration <= 0.0f || s == UIElementState::Visible) FinishShow();
}

void UIElement::Hide(bool immediate) {
  UIElementState s = state();
  if (!state_) visibility_ = visibility();
  if (s == UIElementState::Hidden) return;
  if (s == UIElementState::Hiding) {
    if (immediate) FinishHide();
    return;
  }
  state_ = UIElementState::Hiding;
  onHideStart.Invoke();
  if (immediate || hideDuration <= 0.0f) FinishHide();
}

void UIElement::FinishShow() {
  state_ = UIElementState::Visible;
  visibility_ = 1.0f;
  onShowEnd.Invoke();
}

void UIElement::FinishHide() {
  state_ = UIElementState::Hidden;
  visibility_ = 0.0f;
  // Listeners hear the end while the panel's components are still enabled.
  onHideEnd.Invoke();
  // A listener of onHideEnd may have called Show again; the object must then stay active.
  if (state_ == UIElementState::Hidden) gameObject().SetActive(false);
}

void UIElement::Update() {
  float dt = Time::unscaledDeltaTime();
  if (state_ == UIElementState::Showing) {
    visibility_ = showDuration > 0.0f ? Mathf::Clamp01(visibility_ + dt / showDuration) : 1.0f;
    if (visibility_ >= 1.0f) FinishShow();
  } else if (state_ == UIElementState::Hiding) {
    visibility_ = hideDuration > 0.0f ? Mathf::Clamp01(visibility_ - dt / hideDuration) : 0.0f;
    if (visibility_ <= 0.0f) FinishHide();
  }
}

}  // namespace engine

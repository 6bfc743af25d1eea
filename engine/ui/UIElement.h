#pragma once
// A panel (screen) of the UI, found by name and category through its UIRoot.
//
// Showing activates the panel's object and raises onShowStart; after
// showDuration seconds of unscaled time (so a paused game still animates its
// menus), or at once, the panel is visible and raises onShowEnd. Hiding raises
// onHideStart, then after hideDuration onHideEnd, and then deactivates the
// object. Every Show is answered by exactly one onShowEnd: showing a panel that
// is already visible raises both show events again at once, so a caller
// waiting for the end is never left waiting. Hiding a hidden panel does nothing.
// visibility() runs 0..1 with the animation, for front/ to fade or scale by.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class UIElementState { Hidden, Showing, Visible, Hiding };

class UIElement : public Component {
 public:
  static constexpr const char* kDefaultCategory = "Uncategorized";

  // The element's name; the object's name when empty.
  std::string elementName;
  std::string category = kDefaultCategory;
  float showDuration = 0.25f;
  float hideDuration = 0.25f;

  UIEvent<> onShowStart;
  UIEvent<> onShowEnd;
  UIEvent<> onHideStart;
  UIEvent<> onHideEnd;

  const std::string& Name() const;
  // Before any Show or Hide the state follows the object's own active flag.
  UIElementState state() const;
  // Showing or visible.
  bool IsVisible() const;
  float visibility() const;

  void Show(bool immediate = false);
  void Hide(bool immediate = false);

  void Update() override;
  std::string TypeName() const override { return "UIElement"; }

  UIElement();
  ~UIElement() override;
  UIElement(const UIElement&) = delete;
  UIElement& operator=(const UIElement&) = delete;
  // Every panel that exists, in no particular order: the roots list theirs from here instead
  // of type-checking every component of their trees.
  static const std::vector<UIElement*>& All();

 private:
  size_t allIndex_ = 0;
  void FinishShow();
  void FinishHide();
  std::optional<UIElementState> state_;
  float visibility_ = 0.0f;
};

}  // namespace engine

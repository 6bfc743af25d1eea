#pragma once
// The services kit's privacy consent: its screens (a panel in the game's UI
// tree with the notice and an "Accept" button) and its test of whether the
// device is in a region under data-protection law, answered from the setting
// the start-up gives it. Once the player accepted, the screens are not shown
// again on later runs; asking to show them then reports them dismissed at once.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/CachedComponent.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class UIElement;
class UIRoot;
}  // namespace engine

namespace Orvn {

class PrivacyConsent {
 public:
  static constexpr const char* kPanelName = "PrivacyConsent";
  static constexpr const char* kCategory = "Services";
  static constexpr const char* kAcceptedKey = "privacy.consentAccepted";

  static PrivacyConsent& Instance();

  // Shows the screens under `root` (the main UI root when none is given).
  void ShowPrivacySettings(engine::UIRoot* root = nullptr);
  bool IsShowing() const;
  bool Accepted() const;
  // What the Accept button does.
  void Accept();

  int AddAllScreensDismissedListener(std::function<void()> listener);
  void RemoveAllScreensDismissedListener(int id);

  bool IsProtectedRegion() const { return protectedRegion_; }
  void SetProtectedRegion(bool protectedRegion) { protectedRegion_ = protectedRegion; }

  // Forgets listeners and the region setting (tests).
  void Reset();

 private:
  engine::GameObject& BuildPanel(engine::UIRoot& root);
  void ReportDismissed();

  engine::Ref<engine::GameObject> panel_;
  // The headless player asks every frame whether the panel shows.
  mutable engine::CachedComponent<engine::UIElement> panelElement_;
  std::map<int, std::function<void()>> listeners_;
  int nextId_ = 1;
  bool protectedRegion_ = false;
};

}  // namespace Orvn

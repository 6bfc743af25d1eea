#pragma once
// Optional parts of the level-complete panel, each on the panel's object when its
// feature exists: the unlock notifications and the no-ads offer. The panel skips
// whichever is missing.
namespace Orvn {

class IUnlockNotificationsPanel {
 public:
  virtual ~IUnlockNotificationsPanel() = default;
  // Something was unlocked by this level.
  virtual bool HasUnlock() const = 0;
  // Shows the notification view, focused on the current unlock.
  virtual void ShowAndFocusCurrentUnlock() = 0;
};

class INoAdsOfferPanel {
 public:
  virtual ~INoAdsOfferPanel() = default;
  virtual bool TestShow() const = 0;
  virtual void Show() = 0;
};

}  // namespace Orvn

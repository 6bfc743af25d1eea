#pragma once
// The social SDK the game reports app activations to. Initializing completes
// at once (there is no network to wait for) and counts the activations asked,
// so tests and tools can see them. The SDK may hide the game (its own screens)
// and show it again; the game hears that through the callback given at Init.
#include <functional>

namespace Orvn {

class SocialSdk {
 public:
  static SocialSdk& Instance();

  bool IsInitialized() const { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame);
  void ActivateApp() { ++activations_; }
  int Activations() const { return activations_; }
  // The SDK's own screens open (false) or close (true).
  void SetGameShown(bool shown) {
    if (onHideGame_) onHideGame_(shown);
  }
  void Reset();

 private:
  std::function<void(bool)> onHideGame_;
  bool initialized_ = false;
  int activations_ = 0;
};

}  // namespace Orvn

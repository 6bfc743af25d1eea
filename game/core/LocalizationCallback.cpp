#include "game/core/LocalizationCallback.h"

#include <algorithm>
#include <cctype>

#include "engine/localization/Localization.h"

namespace Orvn {

namespace {
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
}  // namespace

void LocalizationCallback::Awake() { token_ = engine::Localization::AddListener([this] { OnLocalize(); }); }

// Subscribed for the component's whole life, so it must leave before it is freed.
void LocalizationCallback::OnDestroy() {
  engine::Localization::RemoveListener(token_);
  token_ = 0;
}

void LocalizationCallback::OnLocalize() {
  if (targetLanguage.empty()) return;
  if (Lower(engine::Localization::CurrentLanguage()).find(Lower(targetLanguage)) == std::string::npos) return;
  onTargetLanguageSet.Invoke();
}

}  // namespace Orvn

#pragma once
// Runs onTargetLanguageSet whenever the language changes to one whose name contains
// targetLanguage (case aside), e.g. to show a language-specific picture.
#include <string>

#include "engine/scene/Component.h"
#include "game/core/Callback.h"

namespace Orvn {

class LocalizationCallback final : public engine::Component {
 public:
  std::string targetLanguage;
  BoundCallbacks<> onTargetLanguageSet;

  void Awake() override;
  void OnDestroy() override;
  void OnLocalize();

 private:
  int token_ = 0;
};

}  // namespace Orvn

#pragma once
// Writes the translation of a term into its label when enabled and whenever the
// language changes while it is enabled, so a screen's words follow the language.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace Orvn {

// The current language's words for a term; with `arg`, the term's pattern with {0} filled in.
std::string Translated(std::string_view term);
std::string Translated(std::string_view term, std::string_view arg);

class LocalizedText final : public engine::Component {
 public:
  std::string term;  // a text term of the localization table
  std::string arg;   // when set, fills the {0} of the term's pattern
  engine::Ref<engine::Label> label;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  std::string TypeName() const override { return "LocalizedText"; }

 private:
  int token_ = 0;
};

}  // namespace Orvn

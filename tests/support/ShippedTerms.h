#pragma once
// The shipped term table in one language for as long as the object lives, so a view's
// words can be read as a player reads them; the table is reset at the end.
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/localization/Localization.h"
#include "game/flow/GameLanguage.h"

struct ShippedTerms {
  explicit ShippedTerms(const std::string& language = "en") {
    Orvn::GameLanguage::Load(engine::AssetRegistry::DefaultContentDir(), language);
  }
  ~ShippedTerms() { engine::Localization::Reset(); }
  ShippedTerms(const ShippedTerms&) = delete;
  ShippedTerms& operator=(const ShippedTerms&) = delete;
};

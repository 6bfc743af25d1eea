#pragma once
// Keeps the hero's look in step with the shop: while enabled it follows the
// selected character and selected skates, applying each when enabled and on every
// change. A category without a selection (or without a look) wears the default.
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/core/IShopItemSelection.h"

namespace Orvn {

class PlayerCharacterModelUpdater : public engine::Component {
 public:
  engine::Ref<CharacterCore> core;
  // Objects that implement IShopItemSelection (the shop's item variables); may be unset.
  engine::Ref<engine::Object> selectedCharacter;
  engine::Ref<engine::Object> selectedSkates;
  engine::Prefab defaultCharacter;
  engine::Prefab defaultSkates;

  void ApplyCharacter();
  void ApplySkates();

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "PlayerCharacterModelUpdater"; }

 private:
  IShopItemSelection* Selection(const engine::Ref<engine::Object>& ref) const;
  const engine::Prefab* Look(const engine::Ref<engine::Object>& ref, const engine::Prefab& fallback) const;

  engine::Ref<engine::Object> listenedCharacter_, listenedSkates_;
  int characterListener_ = 0, skatesListener_ = 0;
};

}  // namespace Orvn

/*
 * Turns the shop's selections into what the hero wears. Each reference is cast to its interface,
 * the selected template or the default is picked, and the result goes to the core. OnEnable
 * subscribes and applies both looks; OnDisable unsubscribes.
 */
#include "game/hero/core/PlayerCharacterModelUpdater.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace Orvn {

IShopItemSelection* PlayerCharacterModelUpdater::Selection(const Ref<Object>& ref) const {
  return dynamic_cast<IShopItemSelection*>(ref.Get());
}

// An empty template counts as no look. Null means the default is empty too, and the callers then
// leave the hero as it is.
const Prefab* PlayerCharacterModelUpdater::Look(const Ref<Object>& ref, const Prefab& fallback) const {
  if (IShopItemSelection* s = Selection(ref))
    if (const Prefab* p = s->SelectedRepresentationPrefab(); p && *p) return p;
  return fallback ? &fallback : nullptr;
}

void PlayerCharacterModelUpdater::ApplyCharacter() {
  CharacterCore* c = core.Get();
  const Prefab* look = Look(selectedCharacter, defaultCharacter);
  if (!c || !look) return;
  GameObject& body = scene().Instantiate(*look);
  // A body without a CharacterRepresentation is destroyed, or it would stay in the scene unowned.
  if (auto* rep = body.GetComponent<CharacterRepresentation>()) c->SetRepresentation(*rep);
  else scene().Destroy(body);
}

void PlayerCharacterModelUpdater::ApplySkates() {
  CharacterCore* c = core.Get();
  const Prefab* look = Look(selectedSkates, defaultSkates);
  if (c && look) c->SetSkatesRepresentation(*look);
}

void PlayerCharacterModelUpdater::OnEnable() {
  if (!core) core = gameObject().GetComponent<CharacterCore>();
  if (IShopItemSelection* s = Selection(selectedCharacter)) {
    // OnDisable must unsubscribe from this same object, even if the public field has been
    // reassigned meanwhile.
    listenedCharacter_ = selectedCharacter;
    characterListener_ = s->AddSelectionListener([this] { ApplyCharacter(); });
  }
  if (IShopItemSelection* s = Selection(selectedSkates)) {
    listenedSkates_ = selectedSkates;
    skatesListener_ = s->AddSelectionListener([this] { ApplySkates(); });
  }
  // Listeners hear only later changes, so the present selection is applied here.
  ApplyCharacter();
  ApplySkates();
}

void PlayerCharacterModelUpdater::OnDisable() {
  if (IShopItemSelection* s = Selection(listenedCharacter_)) s->RemoveSelectionListener(characterListener_);
  if (IShopItemSelection* s = Selection(listenedSkates_)) s->RemoveSelectionListener(skatesListener_);
  listenedCharacter_.Reset();
  listenedSkates_.Reset();
}

}  // namespace Orvn

/*
 * Shows one feature of the unlock list. SetData stores the asset and redraws name and preview,
 * while the locked, unlocked and unlocking looks are left to bound reactions; which look was last
 * asked for is not stored here.
 */
#include "game/shop/unlocks/UnlockDataView.h"

#include "game/core/TextFormatter.h"
#include "game/level/UnlockAsset.h"

namespace Orvn {

void UnlockDataView::SetData(const UnlockAsset* unlockAsset) {
  _asset = unlockAsset;
  UnlockedDataChanged();
}

void UnlockDataView::UnlockedDataChanged() {
  if (engine::Label* name = unlockNameText.Get()) {
    // Without an asset the label is emptied, so it does not keep the name of the feature shown
    // before.
    std::string text = _asset ? _asset->LocalizedName() : std::string();
    // A term the table cannot translate reads as the feature's own name, not as a key.
    if (_asset && text == _asset->localizedName) text = ToUpperText(_asset->name);
    name->SetText(text);
  }
  if (engine::ModelView* preview = unlockedObjectUiObject.Get()) {
    preview->color = engine::Colors::white;
    preview->Refresh();
  }
}

void UnlockDataView::Unlock() {
  if (onUnlocked) onUnlocked.Invoke();
}

void UnlockDataView::SetIsUnlocked(bool isUnlocked) {
  auto& list = isUnlocked ? onSetUnlocked : onSetLocked;
  if (list) list.Invoke();
}

void UnlockDataView::SetUnlocked() {
  if (onSetUnlocked) onSetUnlocked.Invoke();
}

}  // namespace Orvn

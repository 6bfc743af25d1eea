#include "game/shop/unlocks/UnlockDataView.h"

#include "game/level/UnlockAsset.h"

namespace Orvn {

void UnlockDataView::SetData(const UnlockAsset* unlockAsset) {
  _asset = unlockAsset;
  UnlockedDataChanged();
}

void UnlockDataView::UnlockedDataChanged() {
  if (engine::Label* name = unlockNameText.Get()) name->SetText(_asset ? _asset->LocalizedName() : std::string());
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

#pragma once
// What the look updater needs of a shop category's selected-item variable: the
// object template of the selected item's look, and a change notice. The shop's
// item variables offer it.
#include <functional>

#include "engine/scene/Prefab.h"

namespace Orvn {

class IShopItemSelection {
 public:
  virtual ~IShopItemSelection() = default;
  // The selected item's look template; none when nothing is selected or it has none.
  virtual const engine::Prefab* SelectedRepresentationPrefab() const = 0;
  // Calls `onChanged` after every change of the selection until removed; returns its id.
  virtual int AddSelectionListener(std::function<void()> onChanged) = 0;
  virtual void RemoveSelectionListener(int id) = 0;
};

}  // namespace Orvn

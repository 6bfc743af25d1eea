/*
 * Acts as both the list view and its own delegate: AccountsChanged passes `this` to InitializeView
 * along with the accounts to show, and RefreshCell supplies the cell for an index.
 */
#pragma once
// The currency bar: one cell per shown account (Enabled), in array order.
#include <vector>

#include "game/economy/CurrencyCell.h"
#include "game/flow/views/ViewBase.h"

namespace Orvn {

class CurrenciesView final : public MVC::Shared::ViewBase<CurrencyCell, engine::Ref<CurrencyAccount>>,
                             public MVC::Shared::IViewBaseDelegate<CurrencyCell, engine::Ref<CurrencyAccount>> {
 public:
  engine::Prefab cellPrefab;
  std::vector<engine::Ref<CurrencyAccount>> accounts;

  void Start() override;
  void SetAccounts(std::vector<engine::Ref<CurrencyAccount>> newAccounts);
  // Call it after editing `accounts` directly; only SetAccounts does so by itself.
  void AccountsChanged();

  CurrencyCell* RefreshCell(MVC::Shared::ViewBase<CurrencyCell, engine::Ref<CurrencyAccount>>& view,
                            size_t viewIndex) override;
  std::string TypeName() const override { return "CurrenciesView"; }
};

}  // namespace Orvn

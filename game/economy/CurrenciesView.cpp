/*
 * Keeps the full account list and builds cells from a filtered copy, at Start and whenever the
 * list is replaced.
 */
#include "game/economy/CurrenciesView.h"

namespace Orvn {

void CurrenciesView::Start() { AccountsChanged(); }

void CurrenciesView::SetAccounts(std::vector<engine::Ref<CurrencyAccount>> newAccounts) {
  accounts = std::move(newAccounts);
  AccountsChanged();
}

// Disabled accounts stay in `accounts`, so a later call can give them a cell once they are
// enabled.
void CurrenciesView::AccountsChanged() {
  std::vector<engine::Ref<CurrencyAccount>> shown;
  for (const engine::Ref<CurrencyAccount>& account : accounts)
    if (account && account->Enabled()) shown.push_back(account);
  InitializeView(this, cellPrefab, std::move(shown));
}

CurrencyCell* CurrenciesView::RefreshCell(MVC::Shared::ViewBase<CurrencyCell, engine::Ref<CurrencyAccount>>& view,
                                          size_t viewIndex) {
  return view.Item(viewIndex);
}

}  // namespace Orvn

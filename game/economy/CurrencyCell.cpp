/*
 * Binds a cell to one account at a time: SetData moves the balance listener over, sets the icon
 * and writes the amount, and later balance notifications rewrite only the amount. Start binds
 * whatever account the cell already holds.
 */
#include "game/economy/CurrencyCell.h"

#include "engine/math/Math.h"

namespace Orvn {

void CurrencyCell::SetData(const engine::Ref<CurrencyAccount>& data) {
  // Unsubscribing comes first, so a reused cell no longer follows its former account, and binding
  // the same account again does not subscribe twice.
  if (CurrencyAccount* previous = listened_.Get()) previous->RemoveListener(onBalance_);
  listened_.Reset();
  currentData = data;
  CurrencyAccount* account = currentData.Get();
  // With no account the cell stays unsubscribed and keeps its last icon and text.
  if (!account) return;
  account->AddListener(onBalance_);
  listened_ = account;
  if (engine::Image* icon = currencyIcon.Get(); icon && account->CurrencyType())
    icon->sprite = account->CurrencyType()->CurrencyIcon();
  CurrencyAmountChanged();
}

void CurrencyCell::CurrencyAmountChanged() {
  CurrencyAccount* account = currentData.Get();
  if (!account) return;
  if (TextFormatterInt* text = amountText.Get()) text->Value(engine::Mathf::RoundToInt(account->Balance()));
}

void CurrencyCell::OnDataChanged() {
  if (currentData) SetData(currentData);
}

void CurrencyCell::Start() { OnDataChanged(); }

// The account outlives every cell: a destroyed cell must not stay subscribed.
void CurrencyCell::OnDestroy() {
  if (CurrencyAccount* account = listened_.Get()) account->RemoveListener(onBalance_);
  listened_.Reset();
}

engine::Transform& CurrencyCell::IconTransform() const {
  return currencyIcon ? currencyIcon->transform() : transform();
}

Currency* CurrencyCell::CurrencyType() const { return currentData ? currentData->CurrencyType() : nullptr; }

}  // namespace Orvn

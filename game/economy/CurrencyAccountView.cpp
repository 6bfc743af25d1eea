/*
 * Shows the account's balance plus any amount on its way. Enabling subscribes to the account and
 * draws at once; a balance notification clears the amount on its way and redraws; disabling
 * unsubscribes and clears it too.
 */
#include "game/economy/CurrencyAccountView.h"

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "game/core/LargeNumberFormatter.h"

namespace Orvn {

void CurrencyAccountView::CurrencyAccount(Orvn::CurrencyAccount* account) {
  bool live = isActiveAndEnabled();
  // The old account must lose the listener before the field changes. A view that is not live only
  // stores the account and subscribes at its next OnEnable.
  if (live) OnDisable();
  currencyAccount = account;
  if (live) OnEnable();
}

float CurrencyAccountView::Balance() const { return currencyAccount ? currencyAccount->Balance() : 0.0f; }

std::string CurrencyAccountView::CurrencyIcon() const {
  Currency* currency = CurrencyType();
  return currency ? currency->CurrencyIcon() : std::string();
}

engine::Transform& CurrencyAccountView::IconTransform() const {
  return iconTransform ? *iconTransform.Get() : transform();
}

Currency* CurrencyAccountView::CurrencyType() const { return currencyAccount ? currencyAccount->CurrencyType() : nullptr; }

void CurrencyAccountView::OnEnable() {
  if (Orvn::CurrencyAccount* account = currencyAccount.Get()) {
    account->AddListener(onBalance_);
    // Remembers the account subscribed to, because the public currencyAccount may point elsewhere
    // by the time OnDisable runs.
    listened_ = account;
  }
  Show();
}

void CurrencyAccountView::OnDisable() {
  if (Orvn::CurrencyAccount* account = listened_.Get()) account->RemoveListener(onBalance_);
  listened_.Reset();
  onTheWay_ = 0.0f;
}

void CurrencyAccountView::ShowOnTheWay(float amount) {
  // Replaces the previous amount instead of adding to it: with a balance of 100, -30 and then -20
  // shows 80.
  onTheWay_ = amount;
  Show();
}

// The balance moved for real: what was on its way has arrived or left.
void CurrencyAccountView::OnBalance() {
  onTheWay_ = 0.0f;
  Show();
}

void CurrencyAccountView::Show() {
  // Shortened past 999 (1.23m), so a large balance keeps to the counter's one line.
  if (engine::Label* label = balanceLabel.Get())
    label->SetText(LargeNumberFormatter().Format(engine::Mathf::RoundToInt(Balance() + onTheWay_)));
  if (engine::Image* image = iconImage.Get()) image->sprite = CurrencyIcon();
}

}  // namespace Orvn

#pragma once
// Shows one account: its balance (rounded, large ones shortened) in a label and its currency's icon in
// an image, refreshed on every balance write while enabled. Flying icons land on
// iconTransform, or on the view itself. While icons fly, it can show an amount on its way
// in or out (ShowOnTheWay); a write of the balance, or the display closing, ends that.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyAccount.h"
#include "game/economy/ICurrencyView.h"

namespace Orvn {

class CurrencyAccountView final : public engine::Component, public ICurrencyView {
 public:
  engine::Ref<Orvn::CurrencyAccount> currencyAccount;
  engine::Ref<engine::Transform> iconTransform;
  engine::Ref<engine::Label> balanceLabel;  // may be absent
  engine::Ref<engine::Image> iconImage;     // may be absent

  Orvn::CurrencyAccount* CurrencyAccount() const { return currencyAccount.Get(); }
  // Moves the display (and its balance listener) to another account.
  void CurrencyAccount(Orvn::CurrencyAccount* account);
  float Balance() const;
  void Balance(float) {}  // shown, never written through a view
  std::string CurrencyIcon() const;
  void CurrencyIcon(const std::string&) {}

  engine::Transform& IconTransform() const override;
  Currency* CurrencyType() const override;
  void ShowOnTheWay(float amount) override;
  float OnTheWay() const { return onTheWay_; }

  void OnEnable() override;
  void OnDisable() override;
  void Show();

 private:
  void OnBalance();
  Callback<> onBalance_{this, &CurrencyAccountView::OnBalance};
  float onTheWay_ = 0.0f;
  engine::Ref<Orvn::CurrencyAccount> listened_;
};

}  // namespace Orvn

#pragma once
// Shows one account: its balance (rounded, large ones shortened) in a label and its currency's icon in
// an image, refreshed on every balance write while enabled. Flying icons land on
// iconTransform, or on the view itself.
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

  void OnEnable() override;
  void OnDisable() override;
  void Show();

 private:
  Callback<> onBalance_{this, &CurrencyAccountView::Show};
  engine::Ref<Orvn::CurrencyAccount> listened_;
};

}  // namespace Orvn

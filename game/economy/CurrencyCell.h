#pragma once
// One cell of the currency bar: the account's icon and its balance, rounded,
// kept up to date while the cell shows the account.
#include "engine/ui/Image.h"
#include "game/core/TextFormatterInt.h"
#include "game/economy/CurrencyAccount.h"
#include "game/economy/ICurrencyView.h"
#include "game/flow/views/ViewElementCore.h"

namespace Orvn {

class CurrencyCell final : public MVC::Shared::ViewElementCore<engine::Ref<CurrencyAccount>>, public ICurrencyView {
 public:
  engine::Ref<engine::Image> currencyIcon;
  engine::Ref<TextFormatterInt> amountText;
  engine::Ref<CurrencyAccount> currentData;

  void SetData(const engine::Ref<CurrencyAccount>& data) override;
  void CurrencyAmountChanged();
  void OnDataChanged();
  void Start() override;
  void OnDestroy() override;

  engine::Transform& IconTransform() const override;
  Currency* CurrencyType() const override;

 private:
  Callback<> onBalance_{this, &CurrencyCell::CurrencyAmountChanged};
  engine::Ref<CurrencyAccount> listened_;
};

}  // namespace Orvn

#pragma once
// What the two gift components share: the wrapped box, its reveal, and the payment of
// what it held. The prize is drawn and owed before the box opens (PrizePayer), so a
// crash in the reveal or the flight loses nothing; it is settled once shown (a skin after
// the reveal, a currency once its icons have landed).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/CurrencyAccountViewCollection.h"
#include "game/economy/rewards/RewardCell.h"
#include "game/economy/rewards/RewardPicker.h"
#include "game/flow/screens/UiElementViewInterface.h"
#include "game/meta/PrizePayer.h"

namespace Orvn {

class GiftBox : public UiElementViewInterface {
 public:
  engine::Ref<RewardPicker> rewardPicker;
  engine::Ref<CurrencyAccountViewCollection> currencyAccountViewCollection;
  engine::Ref<CurrencyAccountCollection> currencyAccounts;
  // The box: shown closed, hidden once open. Its state is "Idle" or "Explode".
  engine::Ref<engine::GameObject> giftView;
  engine::Ref<RewardCell> giftRewardCell;
  engine::Ref<engine::GameObject> giftOpenEffect;
  engine::Ref<engine::GameObject> buttons;
  engine::Ref<engine::Transform> continueButton;

  const std::string& GiftState() const { return giftState_; }
  RewardCell* GiftRewardCell() const { return giftRewardCell.Get(); }
  bool IsOpening() const { return opening_; }
  // The prize the box holds, once drawn.
  const std::optional<RewardData>& Prize() const { return prize_; }
  void OnDisable() override;

 protected:
  // Draws the prize now (a box inside a box opened, a skin chosen); none when nothing
  // can be given.
  bool DrawPrize();
  // Closed box, buttons showing, the prize hidden.
  void ResetBox();
  // Owes the drawn prize, reveals it and pays it; `onPaid` after.
  engine::Routine OpenIE(std::function<void()> onPaid);
  PrizePayer payer_{.source = "OpenGift", .skinItemType = "Gift", .skinCurrency = ""};
  std::optional<RewardData> prize_;
  bool opening_ = false;
  int64_t owedNow_ = 0;
  int64_t preOwed_ = 0;

 private:
  std::string giftState_ = "Idle";
};

}  // namespace Orvn

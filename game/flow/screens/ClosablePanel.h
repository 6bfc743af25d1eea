#pragma once
// A panel or pop-up the player can close: Escape closes the top one showing, and a tap
// beside its box (on its shade) closes it too. Closing is the panel's own way out: the first
// of `ways` that takes a tap now is pressed, else `close` runs. So a panel closes only when
// the player could close it by hand: a gift not opened yet or a reward not claimed keeps it.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Orvn {

class ClosablePanel final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> ways;
  // When no way takes a tap: closes the panel if it can be closed now; true when it did.
  std::function<bool()> close;

  // A tap on `shade` (the panel's backdrop, drawn under its box) closes the panel.
  void CloseOnTap(engine::GameObject& shade);
  // A backdrop of its own for a panel whose shade is the panel itself: a tap there would
  // count as a tap on every child, so one beside the box goes to a child drawn first.
  void AddBackdrop();
  bool CanClose() const;
  // True when it closed, or was closing already.
  bool Close();

  // The closable panel on top (the one opened last, shown or on its way out); none when none is.
  static ClosablePanel* Top();

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "ClosablePanel"; }

 private:
  bool Showing() const;
  bool Covering() const;
  static inline std::vector<engine::Ref<ClosablePanel>> open_;
};

// Makes `panel` closable by `ways`, and by a tap on `shade` when there is one.
ClosablePanel& MakeClosable(engine::GameObject& panel, std::initializer_list<engine::Button*> ways,
                            engine::GameObject* shade = nullptr);

}  // namespace Orvn

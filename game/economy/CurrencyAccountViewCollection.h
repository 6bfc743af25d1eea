#pragma once
// The balance displays enabled right now, for payers that fly icons to them.
// Filled only at run time, by CurrencyAccountViewAdder; never read from content.
#include "game/core/Collection.h"
#include "game/economy/ICurrencyView.h"

namespace Orvn {

class CurrencyAccountViewCollection : public Collection<ICurrencyView*> {
 public:
  // The first registered display of that currency, in registration order; nullptr when none.
  ICurrencyView* FirstViewOf(const Currency* currency) const {
    if (!currency) return nullptr;
    for (ICurrencyView* view : _list)
      if (view && view->CurrencyType() == currency) return view;
    return nullptr;
  }
};

}  // namespace Orvn

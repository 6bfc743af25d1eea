/*
 * Looks the display up once in Awake, then adds it to the collection on enable and removes it on
 * disable; without a collection or display these steps do nothing.
 */
#include "game/economy/CurrencyAccountViewAdder.h"

#include "engine/scene/GameObject.h"

namespace Orvn {

void CurrencyAccountViewAdder::Awake() {
  currencyAccountView = gameObject().GetComponent<ICurrencyView>();
  if (!currencyAccountView) LogWarning("There is no currency display on " + gameObject().name());
}

void CurrencyAccountViewAdder::OnEnable() {
  if (runtimeCollection && currencyAccountView) runtimeCollection->Add(currencyAccountView);
}

void CurrencyAccountViewAdder::OnDisable() {
  if (runtimeCollection && currencyAccountView) runtimeCollection->Remove(currencyAccountView);
}

void CurrencyAccountViewAdder::OnDestroy() {
  // Removes the display only if it is still listed, as OnDisable may already have taken it out.
  if (runtimeCollection && currencyAccountView && runtimeCollection->Contains(currencyAccountView))
    runtimeCollection->Remove(currencyAccountView);
}

}  // namespace Orvn

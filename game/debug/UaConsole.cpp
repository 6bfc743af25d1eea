/*
 * Lets testers recolour the scene by hand. Each button's method passes its colour to Edit, which
 * swaps the console for the picker, and OnColorPickerClosed swaps them back, while Update keeps
 * the swatches current.
 */
#include "game/debug/UaConsole.h"

#ifndef SKATELINE_SHIPPING

#include "engine/ui/UIRoot.h"
#include "game/debug/ColorPickerController.h"

namespace Orvn {

void UaConsole::Edit(BaseReference<engine::Color>& colour) {
  // A hand-picked look would be lost at the next level load otherwise.
  if (ThemeController* themes = themeController.Get()) themes->CurrentThemeIsPermanent(true);
  if (engine::UIRoot* ui = engine::UIRoot::Main()) ui->HideElement(kName, kCategory);
  ColorPickerController* picker = ColorPickerController::Instance();
  if (!picker) return;
  engine::Ref<UaConsole> self(this);
  // Points at a member of this console, so the pick handler must find `self` alive before it
  // writes through it.
  BaseReference<engine::Color>* target = &colour;
  picker->ShowColorPicker(
      colour.Value(),
      [self, target](const engine::Color& c) {
        if (self.Get()) target->Value(c);
      },
      [self] {
        if (UaConsole* console = self.Get()) console->OnColorPickerClosed();
      });
}

void UaConsole::Update() {
  // Same order as the swatches, which differs from the order in which the members are declared.
  const BaseReference<engine::Color>* colours[] = {&skyBoxTint, &fogColor, &waterTint,
                                                   &buildingTint, &groundTint, &hazardColor};
  for (size_t i = 0; i < swatches.size(); ++i)
    if (engine::Image* s = swatches[i].Get()) s->color = colours[i]->Value();
}

void UaConsole::OnColorPickerClosed() {
  if (engine::UIRoot* ui = engine::UIRoot::Main()) ui->ShowElement(kName, kCategory);
}

}  // namespace Orvn

#endif  // SKATELINE_SHIPPING

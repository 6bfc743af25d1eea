/*
 * Polls the current touch count on each check, keeping no state.
 */
#include "game/hero/tasks/TouchInputDown.h"

#include "engine/input/TouchScreen.h"

bool TouchInputDown::OnCheck() { return engine::TouchScreen::Current().touchCount() > 0; }

/*
 * Builds one signed input per frame from the first touch and the arrow keys, then hands it to the
 * skates controller, which adds it to the split.
 */
#include "game/hero/control/CharacterPlayerInput.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchScreen.h"
#include "engine/time/Time.h"
#include "game/services/OldRemoteValues.h"

using namespace engine;

namespace Orvn {

float CharacterPlayerInput::controllerInputSensitivity() const {
  return static_cast<float>(OldRemoteValues::SWERVE_SENSITIVITY_VALUE);
}

void CharacterPlayerInput::Awake() {
  if (!mainCam) mainCam = Camera::main();
}

void CharacterPlayerInput::Update() {
  // Starts at zero and is sent even when idle, so the controller does not go on adding the last
  // drag.
  float input = 0.0f;
  TouchScreen& touches = TouchScreen::Current();
  Camera* cam = mainCam.Get();
  if (cam && touches.touchCount() > 0) {
    const Touch& touch = touches.GetTouch(0);
    Vector2 now = touch.position, before = touch.previousPosition();
    float xNow = cam->ScreenToWorldPoint(Vector3(now.x, now.y, 0.0f)).x;
    // A resting finger (most frames): the same point, so the same x.
    float xBefore = before == now ? xNow : cam->ScreenToWorldPoint(Vector3(before.x, before.y, 0.0f)).x;
    // Already a distance for this frame, so it is not scaled by frame time as the keys are.
    input = controllerInputSensitivity() * (xNow - xBefore);
  }
  Keyboard& keys = Keyboard::Current();
  // Both keys held cancel out.
  const float steer = (keys.IsDown(Key::Right) ? 1.0f : 0.0f) - (keys.IsDown(Key::Left) ? 1.0f : 0.0f);
  input += steer * keySplitPerSecond * Time::deltaTime();
  if (SkatesController* c = controller.Get()) c->SetInputs(input);
}

}  // namespace Orvn

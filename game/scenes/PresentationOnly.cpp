/*
 * Declares which systems work only for the picture, and hands each one's type to
 * engine::Presentation. A single table feeds both functions: PresentationOnlySystems exposes the
 * rows for reading, and MarkPresentationOnlySystems runs the mark function held in each row.
 * Because both read the same rows, the list a caller inspects cannot differ from the set that gets
 * marked. Reading the list marks nothing; that takes a separate call.
 */
#include "game/scenes/PresentationOnly.h"

#include "engine/animation/LegIK.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Presentation.h"
#include "game/effects/GradentToAnimation.h"
#include "game/effects/MaterialColorPropertySetter.h"
#include "game/effects/MaterialFloatPropertySetter.h"
#include "game/effects/MotionHelpers.h"
#include "game/flow/screens/FloatingText.h"
#include "game/flow/screens/LevelProgressHud.h"
#include "game/hero/camera/CameraFollowOffsetStates.h"
#include "game/hero/camera/FollowTransform.h"
#include "game/hero/camera/HeroCameraController.h"
#include "game/hero/look/BodyPoseDriver.h"
#include "game/hero/obstacles/ObstacleHighlighter.h"

namespace Orvn {

namespace {

using engine::Presentation;

// Each row holds a name, the reason the system counts as presentation only, and a mark function
// with the type already bound as its template argument. The name is plain text that the compiler
// does not compare with that type, so a rename or a copied row needs both changed together. A type
// belongs here only while nothing outside the picture depends on what it computes; if gameplay
// starts to read its result, the reason no longer holds and the row has to go. The array takes its
// size from its rows, so a new one reaches both functions below without a count to update.
constexpr PresentationOnlySystem kSystems[] = {
    {"CameraBrain",
     "places the main camera from the virtual cameras; touch input and the bot measure drags with the "
     "touch-input camera, which never moves",
     &Presentation::Mark<engine::CameraBrain>},
    {"HeroCameraController",
     "blends the framings of the hero's virtual cameras, which only the camera brain reads",
     &Presentation::Mark<HeroCameraController>},
    {"CameraFollowOffsetStates", "eases a virtual camera's follow offset, which only the camera brain reads",
     &Presentation::Mark<CameraFollowOffsetStates>},
    {"FollowTransform", "eases the finish camera's pivot after the hero; only the camera brain reads it",
     &Presentation::Mark<FollowTransform>},
    {"BodyPoseDriver",
     "poses the body's bones from its animator; the body carries no collider and moves with the hero, "
     "not the hero with it",
     &Presentation::Mark<BodyPoseDriver>},
    {"LegIK", "pins the body's feet to the skates; the skates' own colliders sense the ground",
     &Presentation::Mark<engine::LegIK>},
    {"TrailRenderer", "lays the points of the ribbon the front end draws behind a skate",
     &Presentation::Mark<engine::TrailRenderer>},
    {"ParticleSystem", "moves and fades the sparkles and confetti the front end draws; nothing reads a particle",
     &Presentation::Mark<engine::ParticleSystem>},
    {"FloatingText", "carries a text in the world along with an object; nothing reads where a text is",
     &Presentation::Mark<FloatingText>},
    {"LevelProgressHud",
     "rewrites the level badge, the progress bar and cells of the HUD from the hero's percent, which it "
     "only reads",
     &Presentation::Mark<LevelProgressHud>},
    {"Rotator", "spins a decoration about its up axis; nothing reads its turn",
     &Presentation::Mark<Rotator>},
    {"SimpleRotator", "spins a decoration about the world's up axis; nothing reads its turn",
     &Presentation::Mark<SimpleRotator>},
    {"DAX_Rotator", "turns a picture in its plane (the light rays behind a prize); nothing reads its turn",
     &Presentation::Mark<DAX_Rotator>},
    {"DAX_Rotator_XYZ", "spins a decoration about its own axes; nothing reads its turn",
     &Presentation::Mark<DAX_Rotator_XYZ>},
    {"AxeRotate", "turns the spinner of light behind the wheel; the wheel's own turn is the spin manager's",
     &Presentation::Mark<AxeRotate>},
    {"BillboardLookAt", "turns a decoration to face its target; nothing reads its turn",
     &Presentation::Mark<BillboardLookAt>},
    {"GradentToAnimation",
     "fades a trail's colours in (Play does nothing with presentation off); only the trail reads them",
     &Presentation::Mark<GradentToAnimation>},
    {"MaterialColorPropertySetter",
     "tints a material the interface draws (the shop's rarity glows); with presentation off it sets the "
     "colour at once instead of tweening",
     &Presentation::Mark<MaterialColorPropertySetter>},
    {"ObstacleHighlighter",
     "lights a passed obstacle up in a material of its own, which only the renderer reads; with presentation "
     "off the light-up is left out and the knock down, which moves the obstacle, still runs",
     &Presentation::Mark<ObstacleHighlighter>},
    {"MaterialFloatPropertySetter",
     "sets a material's float for the picture; with presentation off it sets the value at once instead of "
     "tweening",
     &Presentation::Mark<MaterialFloatPropertySetter>},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for as long as the program
// runs, and callers can read the rows but not change them.
std::span<const PresentationOnlySystem> PresentationOnlySystems() { return kSystems; }

// Runs the marks in table order. No flag records that this has happened, so a second call goes
// through every row again.
void MarkPresentationOnlySystems() {
  // The call needs no argument because the row's function pointer already fixes the type: the
  // first row runs Presentation::Mark for engine::CameraBrain.
  for (const PresentationOnlySystem& s : kSystems) s.mark();
}

}  // namespace Orvn

#include "game/scenes/PresentationOnly.h"

#include "engine/animation/LegIK.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Presentation.h"
#include "game/flow/screens/FloatingText.h"
#include "game/flow/screens/LevelProgressHud.h"
#include "game/hero/camera/CameraFollowOffsetStates.h"
#include "game/hero/camera/FollowTransform.h"
#include "game/hero/camera/HeroCameraController.h"
#include "game/hero/look/BodyPoseDriver.h"

namespace Orvn {

namespace {

using engine::Presentation;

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
    {"FloatingText", "carries a text in the world along with an object; nothing reads where a text is",
     &Presentation::Mark<FloatingText>},
    {"LevelProgressHud",
     "rewrites the level badge, the progress bar and cells of the HUD from the hero's percent, which it "
     "only reads",
     &Presentation::Mark<LevelProgressHud>},
};

}  // namespace

std::span<const PresentationOnlySystem> PresentationOnlySystems() { return kSystems; }

void MarkPresentationOnlySystems() {
  for (const PresentationOnlySystem& s : kSystems) s.mark();
}

}  // namespace Orvn

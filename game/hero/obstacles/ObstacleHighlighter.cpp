#include "game/hero/obstacles/ObstacleHighlighter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Presentation.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Orvn {

void ObstacleHighlighter::OnObstacleCompleted() {
  // The light-up is the picture's alone (a material of its own, two tweens): a run without a
  // renderer leaves it out. The knock down moves the obstacle, so it always runs.
  const bool lightUp = engine::Presentation::IsOn() || !engine::Presentation::IsMarked<ObstacleHighlighter>();
  if (MeshRenderer* r = lightUp ? gameObject().GetComponent<MeshRenderer>() : nullptr) {
    Material* m = &r->OwnMaterial();
    Ref<MeshRenderer> keep = r;
    // The material belongs to the renderer: the tweens stop writing once it is gone.
    auto alive = [keep] { return static_cast<bool>(keep); };
    Tweens::To([m] { return m->GetColorProperty(kLightTint); },
               [m, alive](const Color& c) { if (alive()) m->SetColorProperty(kLightTint, c); }, highlightColor, 0.2f)
        .SetLink(*r);
    Tweens::To([m] { return m->GetFloat(kAmbientPower); },
               [m, alive](float v) { if (alive()) m->SetFloat(kAmbientPower, v); }, 0.7f, 0.2f)
        .SetLink(*r);
  }
  if (animate) Tweens::PunchPosition(transform(), Vector3(0.0f, -0.2f, 0.0f), 0.3f, 10, 1.0f);
}

}  // namespace Orvn

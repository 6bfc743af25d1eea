#pragma once
// Shows a 3D object inside the UI (a gift box, a feature preview): front/ renders
// the target into this element's rect, tinted by `color`.
//
// The target is either an object of the scene it only references, or a
// preview it builds from a template and owns (as a child of its own object,
// destroyed when replaced). Refresh asks front/ to render again; with
// refreshEveryFrame it renders every frame (animated previews).
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace engine {

class ModelView : public Component {
 public:
  Color color = Colors::white;
  bool refreshEveryFrame = false;

  GameObject* target() const { return target_.Get(); }
  // Shows an object of the scene; none clears the view (an owned preview is destroyed).
  void SetTarget(GameObject* object);
  // Builds a preview from the template and shows it, replacing the one before.
  GameObject& ShowPreview(const Prefab& preview);
  bool OwnsTarget() const { return owned_ && target_.Get() != nullptr; }

  void Refresh() { ++version_; }
  // Changes whenever the view should be rendered again.
  uint64_t version() const { return version_; }

  void OnDestroy() override;
  std::string TypeName() const override { return "ModelView"; }

 private:
  void DropOwned();
  Ref<GameObject> target_;
  bool owned_ = false;
  uint64_t version_ = 0;
};

}  // namespace engine

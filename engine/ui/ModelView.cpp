#include "engine/ui/ModelView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void ModelView::DropOwned() {
  if (owned_)
    if (GameObject* old = target_.Get(); old && !old->IsDestroying()) scene().Destroy(*old);
  owned_ = false;
  target_.Reset();
}

void ModelView::SetTarget(GameObject* object) {
  if (object == target_.Get()) return;
  DropOwned();
  target_ = Ref<GameObject>(object);
  Refresh();
}

GameObject& ModelView::ShowPreview(const Prefab& preview) {
  DropOwned();
  GameObject& go = scene().Instantiate(preview, &transform());
  target_ = Ref<GameObject>(&go);
  owned_ = true;
  Refresh();
  return go;
}

void ModelView::OnDestroy() {
  // An owned preview is a child and goes with this object; a referenced one stays.
  owned_ = false;
  target_.Reset();
}

}  // namespace engine

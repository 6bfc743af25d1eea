#pragma once
// Base of the awareness sensors: a list of what the sensor senses now, filtered by
// layer and tag, with enter, stay and exit events. Every frame the base part runs
// first: it drops listed components that are gone, being destroyed, or whose object
// went inactive (exit for each), then raises stay for the rest in list order; then the kind
// senses. Enabling and disabling empty the list without exit events.
//
// Event arguments are the sensed component; a component destroyed while listed
// leaves with nullptr, as there is nothing left to hand out.
#include <string>
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace Orvn {

struct TagStringList {
  std::vector<std::string> TagList;
};

class AwarenessComponentBase : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Component>> ComponentsInAwareness;
  bool FilterByLayer = false;
  engine::LayerMask LayersDetected = engine::LayerMask::Everything();
  bool FilterByTag = false;
  TagStringList TagsDetected;
  engine::BoundCallbacks<engine::Component*> OnComponentEnter;
  engine::BoundCallbacks<engine::Component*> OnComponentStay;
  engine::BoundCallbacks<engine::Component*> OnComponentExit;

  bool FilterIntoList(engine::Component& c);
  void FilterOutOfList(engine::Component& c);
  void UpdateComponentsInAwareness(const std::vector<engine::Component*>& found);
  void RemoveDeactivatedObjects();
  void CallObjectStayEvents();
  bool LayerCheckPassed(int layer) const { return LayersDetected.Contains(layer); }
  bool TagCheckPassed(const std::string& tag) const;
  bool IsListed(const engine::Component& c) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  virtual void ComponentLeftAwareness(engine::Component* c) { OnComponentExit.Invoke(c); }
  // Raised for every listed component every frame, mostly with nobody listening: asked first.
  virtual void ComponentInAwareness(engine::Component* c) {
    if (OnComponentStay) OnComponentStay.Invoke(c);
  }
  virtual void ComponentEnteredAwareness(engine::Component* c) { OnComponentEnter.Invoke(c); }
  // The kind's own sensing, after the base part of the frame.
  virtual void Sense() {}

  // Scratch of a kind's sensing, kept so a sensor allocates nothing per frame once warm.
  std::vector<engine::RaycastHit> hits_;
  std::vector<engine::Collider*> overlaps_;
  std::vector<engine::Component*> sensed_;

 private:
  std::vector<engine::Component*> leaving_;
  std::vector<engine::Ref<engine::Component>> listed_;
};

}  // namespace Orvn

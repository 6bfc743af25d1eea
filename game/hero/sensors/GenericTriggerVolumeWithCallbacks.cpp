/*
 * Extends the three awareness hooks: the base event goes out first with the component, then the
 * bound callback with its object. A component destroyed while listed arrives as null and raises
 * the base event alone.
 */
#include "game/hero/sensors/GenericTriggerVolumeWithCallbacks.h"

using namespace engine;

namespace Orvn {

void GenericTriggerVolumeWithCallbacks::ComponentLeftAwareness(Component* c) {
  AwarenessComponentBase::ComponentLeftAwareness(c);
  if (c) onExit.Invoke(c->gameObject());
}

void GenericTriggerVolumeWithCallbacks::ComponentInAwareness(Component* c) {
  AwarenessComponentBase::ComponentInAwareness(c);
  if (c) onStay.Invoke(c->gameObject());
}

void GenericTriggerVolumeWithCallbacks::ComponentEnteredAwareness(Component* c) {
  AwarenessComponentBase::ComponentEnteredAwareness(c);
  if (c) onEnter.Invoke(c->gameObject());
}

}  // namespace Orvn

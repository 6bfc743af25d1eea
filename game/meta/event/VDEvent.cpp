/*
 * Loads the event's fields; only the gift list is required, the rest are optional.
 */
#include "game/meta/event/VDEvent.h"

namespace Orvn {

void VDEvent::Read(engine::FieldReader& r) {
  r.Required("gifts", gifts);
  r.Optional("currentGiftIndex", currentGiftIndex);
  r.Optional("unlocks", unlocks);
  r.Optional("picture", picture);
  r.Optional("pictureColor", pictureColor);
}

}  // namespace Orvn

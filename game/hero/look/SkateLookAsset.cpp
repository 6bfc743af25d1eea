#include "game/hero/look/SkateLookAsset.h"

#include "engine/assets/FieldReader.h"

namespace Orvn {

void SkateLookAsset::Read(engine::FieldReader& r) {
  look_.name = name();
  r.Required("boot", look_.boot);
  r.Required("wheels", look_.wheels);
  r.Optional("trail", look_.trail);
  template_ = HeroBodyBuilder::SkatePrefab(look_);
  // The instance is named after the asset, so an icon or a log line says which look it is.
  template_.name = name();
}

}  // namespace Orvn

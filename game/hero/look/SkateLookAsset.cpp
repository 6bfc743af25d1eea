#include "game/hero/look/SkateLookAsset.h"

#include "engine/assets/FieldReader.h"
#include "game/hero/look/LookFields.h"

namespace Orvn {

void SkateLookAsset::Read(engine::FieldReader& r) {
  look_.name = name();
  r.Required("boot", look_.boot);
  r.Required("wheels", look_.wheels);
  r.Optional("trail", look_.trail);
  ReadSkateStyle(r, look_.style);
  ReadBootShape(r, look_.bootShape);
  r.Optional("wheelCount", look_.wheelCount);
  if (look_.wheelCount < 1 || look_.wheelCount > 6) r.Fail("wheelCount", "1 to 6 wheels");
  r.Optional("wheelSize", look_.wheelSize);
  r.Optional("wheels2", look_.wheels2);
  r.Optional("wheelGlow", look_.wheelGlow);
  r.Optional("frame", look_.frame);
  r.Optional("cuff", look_.cuff);
  r.Optional("toe", look_.toe);
  r.Optional("bootHeight", look_.bootHeight);
  r.Optional("parts", look_.parts);
  template_ = HeroBodyBuilder::SkatePrefab(look_);
  // The instance is named after the asset, so an icon or a log line says which look it is.
  template_.name = name();
}

}  // namespace Orvn

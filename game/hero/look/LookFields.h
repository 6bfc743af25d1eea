#pragma once
// Reading the named choices of a look from content ("hairStyle": "Ponytail", "style": "Quad").
#include <string>

#include "engine/assets/FieldReader.h"
#include "game/hero/look/HeroBodyBuilder.h"

namespace Orvn {

void ReadHairStyle(engine::FieldReader& r, HairStyle& out);
void ReadSkateStyle(engine::FieldReader& r, SkateStyle& out);
void ReadBootShape(engine::FieldReader& r, BootShape& out);

}  // namespace Orvn

#pragma once
// Turns a segment template's name (as the catalogue and the level content write it)
// into the template the level-generation kit instantiates.
#include <string_view>

#include "engine/scene/Prefab.h"

class ISegmentTemplateProvider {
 public:
  virtual ~ISegmentTemplateProvider() = default;
  // The template of that name, or none when there is no such template.
  virtual const engine::Prefab* Find(std::string_view name) const = 0;
};

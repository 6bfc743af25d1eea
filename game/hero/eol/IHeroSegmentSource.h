#pragma once
// Gives access to the hero's segment projector (the game hub offers it through its hero).
namespace engine {
class SegmentProjector;
}

namespace Orvn {

class IHeroSegmentSource {
 public:
  virtual ~IHeroSegmentSource() = default;
  // None when there is no hero or it has no projector.
  virtual engine::SegmentProjector* HeroSegmentProjector() const = 0;
};

}  // namespace Orvn

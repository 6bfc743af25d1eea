/*
 * Takes the projector from the agent's first live component that offers one, then tests the tag of
 * its last segment. A missing agent, projector or segment gives false.
 */
#include "game/hero/eol/HeroIsOnEOLMSegment.h"

#include "engine/levelgen/SegmentProjector.h"
#include "engine/scene/GameObject.h"
#include "game/hero/eol/IHeroSegmentSource.h"

bool HeroIsOnEOLMSegment::OnCheck() {
  engine::GameObject* agent = this->agent();
  if (!agent) return false;
  engine::SegmentProjector* projector = nullptr;
  for (auto& c : agent->components())
    if (auto* source = dynamic_cast<Orvn::IHeroSegmentSource*>(c.get()); source && !c->IsDestroying()) {
      projector = source->HeroSegmentProjector();
      break;
    }
  // Also reached when the source was found but has no projector.
  if (!projector) projector = agent->GetComponent<engine::SegmentProjector>();
  engine::LevelSegment* segment = projector ? projector->lastSegment() : nullptr;
  return segment && segment->gameObject().CompareTag(kTag);
}

#pragma once
// The level end's parts as the main scene ties them to the game: the multiply offer and its
// buttons, the unlock list and next-unlock line, the store (no-ads offer, restore, VIP).
// Apart from the scene's assembly so each reads whole.
namespace engine {
class AssetRegistry;
class GameObject;
class Scene;
}  // namespace engine
namespace engine::flow {
class FlowGraphOwner;
}

class SegmentCatalogue;

namespace Orvn::LevelEndWiring {

void WireMultiplyOffer(engine::Scene& scene, engine::GameObject& game, engine::flow::FlowGraphOwner& owner,
                       engine::AssetRegistry& registry);
void WireUnlocks(engine::Scene& scene, const SegmentCatalogue& catalogue, engine::AssetRegistry& registry);
void WireStore(engine::Scene& scene, engine::GameObject& game, engine::AssetRegistry& registry);

}  // namespace Orvn::LevelEndWiring

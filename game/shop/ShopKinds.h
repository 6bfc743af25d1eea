#pragma once
// Registers the shop's asset kinds under the names content uses.
namespace engine {
class AssetRegistry;
}

namespace Orvn {

void RegisterShopKinds(engine::AssetRegistry& registry);

}  // namespace Orvn

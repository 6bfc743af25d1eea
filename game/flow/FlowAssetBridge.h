#pragma once
// Lets flow graphs bind their parameters to the registry's data assets by name.
//
// Graph parameters know assets only by a kind name and a void pointer (see
// engine/flow/AssetKinds.h). This bridge teaches the flow runtime the game's
// shared-variable kinds, channels and asset classes, and answers the loader's
// lookups from the asset registry. A lookup returns the asset cast to exactly
// the class its kind was taught with, so the read and write functions may
// cast back without checking.
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/AssetRegistry.h"
#include "engine/flow/AssetKinds.h"
#include "engine/flow/Blackboard.h"
#include "engine/flow/IAssetResolver.h"
#include "game/core/BaseVariable.h"

namespace Orvn {

class FlowAssetBridge final : public engine::flow::IAssetResolver {
 public:
  explicit FlowAssetBridge(const engine::AssetRegistry& registry) : registry_(registry) {}

  void* FindAsset(std::string_view name, std::string_view kind) override;

  // Every shared-variable kind of game/core and the event channel; safe to call again.
  static void RegisterSharedStateKinds();

  // A shared-variable kind `kind` whose class is V (a BaseVariable<T>): parameters of
  // type T read and write it (every write goes through the variable's own steps),
  // and "nothing" checks see it.
  template <typename V>
  static void RegisterVariable(const std::string& kind) {
    using T = typename V::ValueType;
    Casters()[kind] = [](engine::DataAsset* a) -> void* { return dynamic_cast<V*>(a); };
    engine::flow::AssetKinds::RegisterVariable<T>(
        kind, [](const void* a) { return static_cast<const V*>(a)->Value(); },
        [](void* a, const T& v) { static_cast<V*>(a)->Value(v); });
    engine::flow::UntypedVariableKind untyped{kind, [](const void* a) {
                                                if constexpr (std::is_pointer_v<T>) return static_cast<const V*>(a)->Value() == nullptr;
                                                return false;
                                              },
                                              nullptr};
    if constexpr (std::is_pointer_v<T>) untyped.setNull = [](void* a) { static_cast<V*>(a)->Value(nullptr); };
    engine::flow::AssetKinds::RegisterUntyped(untyped);
  }

  // The event channel kind "GameEvent": graphs raise it and listen to it. Every
  // shared variable is a channel too, so it answers for them as well.
  static void RegisterEvent();

  // An asset class used as an object (settings, catalogues): parameters of type T*
  // and graph variables of type `kind` bind to it.
  template <typename T>
  static void RegisterAssetClass(const std::string& kind) {
    Casters()[kind] = [](engine::DataAsset* a) -> void* { return dynamic_cast<T*>(a); };
    if (Taught(kind)) return;
    engine::flow::RegisterAssetClass<T>(kind);
  }

 private:
  using Caster = void* (*)(engine::DataAsset*);
  static std::map<std::string, Caster, std::less<>>& Casters();
  // Remembers `kind` and tells whether it had been taught before.
  static bool Taught(const std::string& kind);

  const engine::AssetRegistry& registry_;
};

}  // namespace Orvn

/*
 * Connects named data assets to the flow system through type-erased pointers. Registration stores
 * a caster for each kind and describes the kind to the flow side; FindAsset later uses that caster
 * to turn a registry entry into the pointer the kind's functions expect. Kinds must therefore be
 * registered before assets of them can be found.
 */
#include "game/flow/FlowAssetBridge.h"

#include <set>

#include "game/core/Callback.h"
#include "game/core/GameEventBase.h"
#include "game/core/NormalizedFloatValue.h"
#include "game/core/SharedVariables.h"

namespace Orvn {

// One table shared by all bridges, created on first use. The transparent comparison lets FindAsset
// search with a string_view without building a string.
std::map<std::string, FlowAssetBridge::Caster, std::less<>>& FlowAssetBridge::Casters() {
  static std::map<std::string, Caster, std::less<>> casters;
  return casters;
}

bool FlowAssetBridge::Taught(const std::string& kind) {
  static std::set<std::string> taught;
  // Asking also records the kind: the first call for "IntVariable" returns false, later ones true.
  return !taught.insert(kind).second;
}

void* FlowAssetBridge::FindAsset(std::string_view name, std::string_view kind) {
  auto caster = Casters().find(kind);
  // An unregistered kind gives null before the registry is searched.
  if (caster == Casters().end()) return nullptr;
  engine::DataAsset* asset = registry_.FindAsset(name);
  return asset ? caster->second(asset) : nullptr;
}

void FlowAssetBridge::RegisterEvent() {
  // The cast gives null for an asset of another type. The void pointer must come from a
  // GameEventBase pointer, because the functions below cast it straight back to that type.
  Casters()["GameEvent"] = [](engine::DataAsset* a) -> void* { return dynamic_cast<GameEventBase*>(a); };
  engine::flow::AssetKinds::RegisterEvent(
      {"GameEvent", [](void* a) { static_cast<GameEventBase*>(a)->Raise(); },
       [](void* a, std::function<void()> fn) {
         auto* channel = static_cast<GameEventBase*>(a);
         Callback<> callback([fn = std::move(fn)] { fn(); });
         channel->AddListener(callback);
         // Channels are data assets and live for the whole run, so the pointer stays good.
         return engine::flow::Subscription([channel, callback] { channel->RemoveListener(callback); });
       }});
}

// Pairs each kind name with its variable type and adds the event kind last, so one call registers
// them all.
void FlowAssetBridge::RegisterSharedStateKinds() {
  RegisterVariable<IntVariable>("IntVariable");
  RegisterVariable<FloatVariable>("FloatVariable");
  RegisterVariable<BoolVariable>("BoolVariable");
  RegisterVariable<StringVariable>("StringVariable");
  RegisterVariable<ColorVariable>("ColorVariable");
  RegisterVariable<Vector3Variable>("Vector3Variable");
  RegisterVariable<UDateTimeVariable>("UDateTimeVariable");
  RegisterVariable<UTimeSpanVariable>("UTimeSpanVariable");
  RegisterVariable<NormalizedFloatValue>("NormalizedFloatValue");
  RegisterEvent();
}

}  // namespace Orvn

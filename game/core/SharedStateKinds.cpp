/*
 * Ties each shared-state kind name to the C++ type behind it, with one call per kind on the
 * registry passed in.
 */
#include "game/core/SharedStateKinds.h"

#include "game/core/NormalizedFloatValue.h"
#include "game/core/SharedVariables.h"
#include "game/core/SoundGroupAsset.h"

namespace Orvn {

void RegisterSharedStateKinds(engine::AssetRegistry& registry) {
  // Content refers to these strings, so changing one means changing the content that uses it,
  // while a C++ alias can be renamed without touching content.
  registry.RegisterKind<IntVariable>("IntVariable");
  registry.RegisterKind<FloatVariable>("FloatVariable");
  registry.RegisterKind<BoolVariable>("BoolVariable");
  registry.RegisterKind<StringVariable>("StringVariable");
  registry.RegisterKind<ColorVariable>("ColorVariable");
  registry.RegisterKind<Vector3Variable>("Vector3Variable");
  registry.RegisterKind<UDateTimeVariable>("UDateTimeVariable");
  registry.RegisterKind<UTimeSpanVariable>("UTimeSpanVariable");
  registry.RegisterKind<AnimationCurveVariable>("AnimationCurveVariable");
  registry.RegisterKind<GradientVariable>("GradientVariable");
  registry.RegisterKind<NormalizedFloatValue>("NormalizedFloatValue");
  // Here and for "SoundGroup" the content name differs from the C++ type name.
  registry.RegisterKind<GameEventBase>("GameEvent");
  registry.RegisterKind<SoundGroupAsset>("SoundGroup");
}

}  // namespace Orvn

#pragma once
// The shared-variable kinds of the family's own set. A kind the game adds with
// its value type is one line like these, plus its registration in the kinds list.
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "game/core/GradientField.h"
#include "game/core/UTimeSpan.h"
#include "game/core/Variable.h"

namespace Orvn {

using IntVariable = Variable<int, StorePersistence<int>, Clamping::Yes>;
using FloatVariable = Variable<float, StorePersistence<float>, Clamping::Yes>;
using BoolVariable = Variable<bool, StorePersistence<bool>>;
using StringVariable = Variable<std::string, StorePersistence<std::string>>;
using ColorVariable = Variable<engine::Color>;
using Vector3Variable = Variable<engine::Vector3>;
using UDateTimeVariable = Variable<UDateTime, UDateTimePersistence>;
using UTimeSpanVariable = Variable<UTimeSpan>;
using AnimationCurveVariable = Variable<engine::AnimationCurve>;
using GradientVariable = Variable<engine::Gradient>;

}  // namespace Orvn

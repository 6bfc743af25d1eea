#pragma once
// The live segments of the level, in the order they were activated (path order).
#include "engine/scene/Object.h"
#include "game/core/Collection.h"
#include "game/level/LevelSegmentCore.h"

using LevelSegmentCoreCollection = Orvn::Collection<engine::Ref<LevelSegmentCore>>;

/*
 * Lets code written against Randomizer draw from the shared process-wide sequence, passing each
 * call's arguments on unchanged.
 */
#include "game/core/GlobalRandomizer.h"

#include "game/core/GlobalRandomSource.h"

float GlobalRandomizer::Range(float min, float max) { return GlobalRandomSource::Range(min, max); }

int32_t GlobalRandomizer::Range(int32_t min, int32_t max) { return GlobalRandomSource::Range(min, max); }

float GlobalRandomizer::Next() { return GlobalRandomSource::Value(); }

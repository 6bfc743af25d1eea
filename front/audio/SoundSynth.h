#pragma once
// Every sound of the game is made at start-up from its name: there are no audio
// files. A name's words pick a recipe (a ping for gems, a whoosh for boosts, a
// rumble for the rolling loop, a thud for a fall, ...); the rest of the name
// varies the pitch so two groups never sound the same.
#include <string_view>
#include <vector>

namespace front {

struct SynthClip {
  std::vector<float> samples;  // mono, at kSampleRate
  bool loopable = false;
};

constexpr int kSampleRate = 44100;

SynthClip SynthesizeClip(std::string_view name);

}  // namespace front

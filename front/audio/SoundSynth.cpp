/*
 * Turns a sound's name into samples by arithmetic alone. The name is lowered and hashed, then the
 * first recipe with a matching word calls one of the generators, each of which fills a fresh mono
 * buffer. The hash supplies a pitch factor and the noise seed, so a given name gives the same clip
 * on each call.
 */
#include "front/audio/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace front {
namespace {

constexpr float kTau = 6.2831853f;

// Matches anywhere inside the name and minds case, so the words must be lower case like the
// lowered name.
bool Has(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (s.find(w) != std::string::npos) return true;
  return false;
}

// FNV-1a: the multiplication wraps modulo 2^32 by design, and the unsigned cast keeps the result
// the same whether char is signed or not.
uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

struct Noise {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits give 0 to 16777215, which maps to -1 up to just under 1. The low bits of
    // such a generator repeat too soon to be used.
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

std::vector<float> Buffer(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * kSampleRate)); }

// Linear ramps at both ends avoid clicks. With length 0.16 and release 0.02, t = 0.15 gives 0.01 /
// 0.02 = 0.5.
float Envelope(float t, float length, float attack, float release) {
  if (t < attack) return t / attack;
  if (t > length - release) return std::max(0.0f, (length - t) / release);
  return 1.0f;
}

SynthClip Chirp(float f0, float f1, float length, float level) {
  SynthClip c{Buffer(length), false};
  float phase = 0.0f;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float f = f0 + (f1 - f0) * (t / length);
    // The phase is summed step by step because the frequency changes; sin(kTau * f * t) with a
    // moving f would sweep too far.
    phase += kTau * f / kSampleRate;
    float decay = std::exp(-t * 6.0f / length);
    c.samples[i] = level * decay * Envelope(t, length, 0.004f, 0.02f) * (std::sin(phase) + 0.3f * std::sin(2 * phase));
  }
  return c;
}

SynthClip Arpeggio(std::initializer_list<float> notes, float step, float level) {
  SynthClip c{Buffer(step * static_cast<float>(notes.size()) + 0.3f), false};
  size_t k = 0;
  for (float f : notes) {
    size_t start = static_cast<size_t>(step * static_cast<float>(k++) * kSampleRate);
    // Each note rings to the end of the buffer and adds to the earlier ones. Two notes at step
    // 0.07 start at 0 and 0.07 s in a 0.44 s clip.
    for (size_t i = start; i < c.samples.size(); ++i) {
      float t = static_cast<float>(i - start) / kSampleRate;
      c.samples[i] += level * std::exp(-t * 5.0f) * std::sin(kTau * f * t) * std::min(1.0f, t / 0.005f);
    }
  }
  return c;
}

SynthClip NoiseSweep(float length, float from, float to, float level, uint32_t seed) {
  SynthClip c{Buffer(length), false};
  Noise n{seed};
  float low = 0.0f;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float k = from + (to - from) * (t / length);  // one-pole low-pass coefficient
    // A larger k follows the noise faster and sounds brighter, so 0.02 to 0.5 opens up and 0.3 to
    // 0.05 closes down.
    low += k * (n.Next() - low);
    c.samples[i] = level * low * Envelope(t, length, 0.05f, length * 0.6f);
  }
  return c;
}

SynthClip Loop(float hum, float noiseLevel, uint32_t seed) {
  // One second that joins end to start: whole cycles of the hum, noise faded over the seam.
  SynthClip c{Buffer(1.0f), true};
  Noise n{seed};
  float low = 0.0f;
  // A whole number of hertz fits whole cycles into the one second buffer: 73.5 becomes 74.
  float f = std::round(hum);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    low += 0.05f * (n.Next() - low);
    c.samples[i] = 0.25f * std::sin(kTau * f * t) + noiseLevel * low;
  }
  const size_t seam = kSampleRate / 20;
  for (size_t i = 0; i < seam; ++i) {
    float w = static_cast<float>(i) / seam;
    size_t j = c.samples.size() - seam + i;
    // At i = 0 the weight is all on the tail sample that follows the last one kept, so the wrap
    // has no jump; by the end of the seam the head has taken over.
    c.samples[i] = c.samples[i] * w + c.samples[j] * (1 - w);
  }
  // The tail now lives in the head, so it is cut: 44100 - 2205 leaves 41895 samples.
  c.samples.resize(c.samples.size() - seam);
  return c;
}

SynthClip Thud(float length, float f, float level) {
  SynthClip c{Buffer(length), false};
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // The phase term makes the pitch fall in a straight line from f at the start to zero at t =
    // length.
    c.samples[i] = level * std::exp(-t * 9.0f) * std::sin(kTau * f * t * (1.0f - 0.5f * t / length));
  }
  return c;
}

}  // namespace

SynthClip SynthesizeClip(std::string_view name) {
  std::string s(name);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  uint32_t h = Hash(s);
  // One of a hundred factors from 0.9 (h % 100 = 0) to 1.098 (h % 100 = 99).
  float vary = 1.0f + (static_cast<float>(h % 100) / 100.0f - 0.5f) * 0.2f;
  // The order of the tests decides when several words match: "coin_loop" becomes a hum here and
  // never reaches the ping for coins, and "key_unlock" takes the key recipe before the one for
  // unlocking.
  if (Has(s, {"loop", "rolling", "skating", "scrap"}))
    return Loop(Has(s, {"scrap"}) ? 180.0f * vary : 70.0f * vary, Has(s, {"scrap"}) ? 0.9f : 0.5f, h);
  if (Has(s, {"gem", "collect", "pickup", "coin"})) return Chirp(1300 * vary, 1900 * vary, 0.16f, 0.35f);
  if (Has(s, {"heart"})) return Arpeggio({660 * vary, 990 * vary}, 0.07f, 0.3f);
  if (Has(s, {"key"})) return Arpeggio({880 * vary, 1320 * vary, 1760 * vary}, 0.05f, 0.25f);
  if (Has(s, {"boost", "whoosh", "speed"})) return NoiseSweep(0.7f, 0.02f, 0.5f, 0.8f, h);
  if (Has(s, {"jump", "launch", "propel"})) return Chirp(220 * vary, 880 * vary, 0.35f, 0.35f);
  if (Has(s, {"land"})) return Thud(0.25f, 90 * vary, 0.6f);
  if (Has(s, {"die", "death", "dead", "hit", "hazard", "fail", "crash"})) return Thud(0.6f, 70 * vary, 0.8f);
  if (Has(s, {"win", "complete", "success", "finish", "levelup", "reward", "claim", "chest", "open", "unlock"}))
    return Arpeggio({523 * vary, 659 * vary, 784 * vary, 1047 * vary}, 0.09f, 0.3f);
  if (Has(s, {"click", "button", "tap", "ui", "select", "toggle"})) return Chirp(1800 * vary, 1200 * vary, 0.05f, 0.25f);
  if (Has(s, {"wheel", "tick", "spin"})) return Chirp(2400 * vary, 2000 * vary, 0.03f, 0.2f);
  if (Has(s, {"obstacle", "pass", "swish"})) return NoiseSweep(0.25f, 0.3f, 0.05f, 0.5f, h);
  return Chirp(600 * vary, 800 * vary, 0.12f, 0.25f);
}

}  // namespace front

/*
 * Fills the library's shared "World/..." materials with their colours, theme tints and glow.
 * Ensure does the work, and an open Batch turns further calls into an early return.
 */
#include "game/level/templates/TemplateMaterials.h"

#include <string>

#include "engine/render/Material.h"

using namespace engine;

namespace {

// Writes all four values on every call, so a change made to them elsewhere is lost at the next
// Ensure outside a batch.
void Setup(std::string_view name, Color color, std::string_view tint, float emission = 0.0f, bool unlit = false) {
  Material& m = MaterialLibrary::Instance().Get(name);
  m.SetColor(color);
  m.SetGlobalTint(std::string(tint));
  m.emission = emission;
  m.unlit = unlit;
}

}  // namespace

// A count, not a flag: when a batch ends inside another, the outer one still holds Ensure off.
int TemplateMaterials::batches_ = 0;

TemplateMaterials::Batch::Batch() {
  // Must come before the count goes up, or Ensure would return without setting anything.
  Ensure();
  ++batches_;
}

TemplateMaterials::Batch::~Batch() { --batches_; }

void TemplateMaterials::Ensure() {
  if (batches_ > 0) return;
  // Base colours are multiplied by the theme tint: near white keeps the theme's colour true.
  Setup("World/Ground", {0.92f, 0.92f, 0.94f, 1}, GroundTint);
  Setup("World/Ramp", {1.0f, 0.86f, 0.62f, 1}, GroundTint);
  Setup("World/Rail", {0.78f, 0.80f, 0.86f, 1}, BuildingTint);
  Setup("World/Hazard", {1, 1, 1, 1}, HazardTint, 0.15f);
  Setup("World/Building", {0.9f, 0.9f, 0.9f, 1}, BuildingTint);
  Setup("World/Water", {1, 1, 1, 0.85f}, WaterTint);
  Setup("World/Boost", {0.25f, 0.95f, 1.0f, 1}, "", 0.6f, true);
  Setup("World/LaunchPad", {1.0f, 0.55f, 0.12f, 1}, "", 0.5f, true);
  Setup("World/LandingCell", {1, 1, 1, 1}, "", 0.25f);
  Setup("World/FinishLine", {1, 1, 1, 1}, "", 0.3f);
  Setup("World/Gem", {0.25f, 1.0f, 0.55f, 1}, "", 0.45f);
  Setup("World/Heart", {1.0f, 0.25f, 0.38f, 1}, "", 0.45f);
  Setup("World/Key", {1.0f, 0.82f, 0.2f, 1}, "", 0.45f);
  Material& boost = MaterialLibrary::Instance().Get("World/Boost");
  // Set only when absent, so a glow changed during play survives a later Ensure.
  if (!boost.HasFloat("_Glow")) boost.SetFloat("_Glow", 0.0f);
}

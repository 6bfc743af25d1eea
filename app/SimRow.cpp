#include "app/SimRow.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace app {

namespace {

// The level's end: its offers, ads, review and unlocks (appended to the level's fields).
std::string LevelEndJson(const Orvn::LevelEndReport& e) {
  return fmt::format(
      ", \"offer\": \"{}\", \"offerAccepted\": {}, \"interstitial\": {}, \"noAdsOffer\": {}, \"review\": {}, "
      "\"unlocked\": {}",
      e.offer, e.offerAccepted, e.interstitial, e.noAdsOffer, e.review, nlohmann::json(e.unlocked).dump());
}

// What the balance report reads (appended after every other field, so those keep their bytes).
std::string BalanceJson(const Orvn::LevelRunResult& r) {
  nlohmann::json kinds = nlohmann::json::object();
  for (const auto& [kind, frames] : r.kindFrames) kinds[kind] = std::round(frames / 60.0 * 1000.0) / 1000.0;
  return fmt::format(", \"type\": {}, \"world\": {}, \"gemsOffered\": {}, \"deathTemplates\": {}, \"kindSeconds\": {}",
                     nlohmann::json(r.type).dump(), r.world, r.gemsOffered, nlohmann::json(r.deathTemplates).dump(),
                     kinds.dump());
}

}  // namespace

std::string SimRowJson(const Orvn::LevelRunResult& r) {
  const double seconds = r.frames / 60.0;
  const bool complete = r.outcome == Orvn::LevelOutcome::Complete;
  return fmt::format(
      "{{\"level\": {}, \"outcome\": \"{}\", \"deaths\": {}, \"revives\": {}, \"seconds\": {}, \"gems\": {}, "
      "\"multiplier\": {}, \"gemsPaid\": {}{}{}}}",
      r.level, complete ? "complete" : "failed", nlohmann::json(r.deaths).dump(), r.revives,
      nlohmann::json(std::round(seconds * 100.0) / 100.0).dump(), r.gems,
      nlohmann::json(std::round(r.multiplier * 100.0) / 100.0).dump(), r.gemsPaid, LevelEndJson(r.levelEnd),
      BalanceJson(r));
}

}  // namespace app

#pragma once
// One band of ranks: its header's look, what it pays when the tournament ends, and the
// range opponents placed in it score in. The range is [randomScoreMin, randomScoreMax):
// the lower bound is drawn, the upper is not, and equal bounds give that one value.
// Content with the upper bound below the lower is refused.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/core/Collection.h"
#include "game/core/Randomizer.h"
#include "game/economy/rewards/RewardData.h"

namespace Orvn {

class TournamentTierData final : public engine::DataAsset {
 public:
  int32_t highestRank = 1;
  std::string title;
  std::string icon;
  engine::Color backgroundColor{1, 1, 1, 1};
  std::vector<RewardData> rewards;
  int32_t randomScoreMin = 0;
  int32_t randomScoreMax = 0;

  int32_t HighestRank() const { return highestRank; }
  const std::string& Title() const { return title; }
  const std::string& Icon() const { return icon; }
  engine::Color BackgroundColor() const { return backgroundColor; }
  const std::vector<RewardData>& Rewards() const { return rewards; }
  int32_t RandomScoreMin() const { return randomScoreMin; }
  int32_t RandomScoreMax() const { return randomScoreMax; }

  // An opponent's score in this tier, by the rule above.
  int32_t DrawScore(Randomizer& randomizer) const;

  void Read(engine::FieldReader& r) override;
};

class TournamentTierDataCollection final : public Collection<engine::Ref<TournamentTierData>> {
 public:
  void Read(engine::FieldReader& r) override { r.Required("items", _list); }
};

// The tier the local player stands in; none until a ranked player is placed.
class TournamentTierDataVariable final : public engine::DataAsset {
 public:
  TournamentTierData* Value() const { return value_.Get(); }
  void Value(TournamentTierData* tier) { value_ = engine::Ref<TournamentTierData>(tier); }
  void Read(engine::FieldReader&) override {}

 private:
  engine::Ref<TournamentTierData> value_;
};

}  // namespace Orvn

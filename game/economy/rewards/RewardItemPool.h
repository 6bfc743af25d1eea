#pragma once
// The shop items a RandomShopItem reward chooses from, by key. Ownership is read from
// the item data tables at the moment of asking (a record made afresh per key), so an
// item unlocked anywhere - the shop, a chest, another reward - is never offered again.
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"

namespace Orvn {

struct RewardItemPool {
  std::vector<std::string> shopItemKeys;

  // The keys, in order, whose items are not purchased and not on `blacklist`.
  std::vector<std::string> Candidates(const std::vector<std::string>* blacklist) const;
  bool HasCandidate(const std::vector<std::string>* blacklist) const { return !Candidates(blacklist).empty(); }

  // Every key must name a shop item of the tables in use (when they are loaded).
  void Read(engine::FieldReader& r);
};

}  // namespace Orvn

#pragma once
// The local player as an entrant: the name and the day's best distance are references
// (the best is a stored variable in content), so the entrant writes through to them.
#include "engine/assets/DataAsset.h"
#include "game/meta/tournament/Player.h"

namespace Orvn {

class PlayerVariable final : public engine::DataAsset {
 public:
  BaseReference<std::string> playerName{std::string("You")};
  BaseReference<int> highScore{0};

  // The same entrant every call; its rank lives only in memory.
  PlayerPtr Value();
  void Read(engine::FieldReader& r) override;

 private:
  PlayerPtr player_;
};

}  // namespace Orvn

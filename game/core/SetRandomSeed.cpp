#include "game/core/SetRandomSeed.h"

#include "game/core/GlobalRandomSource.h"

bool SetRandomSeed::OnExecute() {
  GlobalRandomSource::InitState(newSeed);
  return true;
}

#include "game/hero/obstacles/ObstacleCore.h"

#include "engine/audio/AudioManager.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace Orvn {

void ObstacleCore::FindObstacleCompletedHandlers() {
  obstacleCompletedHandlers = gameObject().GetComponentsInChildren<IObstacleCompletedHandler>(true);
}

void ObstacleCore::OnCompleted() {
  isCompleted = true;
  // Handlers live on this obstacle's own tree, so they are alive while it is.
  for (IObstacleCompletedHandler* h : obstacleCompletedHandlers) h->OnObstacleCompleted();
  if (!onCompletedSfx.empty()) AudioManager::Instance().Play(onCompletedSfx, 1.0f);
}

}  // namespace Orvn

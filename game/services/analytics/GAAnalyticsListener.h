#pragma once
// Turns gameplay and pause-menu happenings into analytics design events: a segment left,
// the hero's deaths and revives (with the segment they happened on), the pause menu's
// buttons and the pause menu's interstitial. Gameplay events stop past level 200; the
// pause and interstitial ones do not. Listens only while enabled.
#include <string>
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/BaseReference.h"
#include "game/core/GameEventBase.h"

namespace engine {
class GameObject;
class LevelSegment;
class SegmentProjector;
}  // namespace engine

namespace Orvn {

class CharacterCore;

class GAAnalyticsListener final : public engine::Component {
 public:
  static constexpr int kLevelCap = 200;

  BaseReference<int> currentLevel;
  engine::Ref<GameEventBase> pauseButtonClicked;
  engine::Ref<GameEventBase> toMenuButtonClicked;
  engine::Ref<GameEventBase> resumeButtonClicked;
  BaseReference<std::string> pauseMenuISPlacement;
  // The tracked hero: its segment projector's exits, its deaths and revives.
  engine::Ref<CharacterCore> hero;

  // A segment's short name: its object's name without the engine's "(Clone)" and the
  // "Segment_" prefix that segment templates may carry.
  static std::string SegmentShortName(const engine::LevelSegment& segment);
  // 0..1 rounded to one decimal place, ties to even.
  static float RoundPercent(double percent);

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "GAAnalyticsListener"; }

 private:
  void OnSegmentExit(engine::GameObject& tracked, engine::LevelSegment& segment);
  void OnDied(CharacterCore& core);
  void OnRevived(CharacterCore& core);
  void OnPause();
  void OnToMenu();
  void OnResume();
  void OnInterstitial(const std::string& placement, const char* what);
  bool UnderCap() const { return currentLevel.Value() <= kLevelCap; }
  std::string Level() const { return std::to_string(currentLevel.Value()); }
  std::string SegmentBeforeDeath(CharacterCore& core) const;

  engine::Ref<engine::SegmentProjector> projector_;
  int exitListener_ = 0;
  int diedListener_ = 0;
  int revivedListener_ = 0;
  engine::CallbackToken shownToken_, failedToken_, clickedToken_;
};

}  // namespace Orvn

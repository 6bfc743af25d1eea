#include "game/scenes/HeadlessRun.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/levelgen/SegmentProjector.h"
#include "engine/spline/SplineTracker.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/GameController.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/level/LevelSegmentCore.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/scenes/BotSeat.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/MainLevelPorts.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/ads/Corvelkit.h"

namespace Orvn {

HeadlessRun::HeadlessRun(GameBootstrap& boot, HeadlessRunOptions options)
    : boot_(boot), options_(std::move(options)), level_(options_.from) {
  auto& registry = boot_.registry();
  currentLevel_ = registry.Find<IntVariable>("CurrentLevel");
  auto* baseSeed = registry.Find<IntVariable>("LevelBaseSeed");
  gemsBalance_ = registry.Find<FloatVariable>("GemsBalance");
  sessionGems_ = registry.Find<FloatVariable>("SessionGemsBalance");
  if (!currentLevel_ || !baseSeed) {
    error_ = "the content has no CurrentLevel or LevelBaseSeed variable";
    over_ = true;
    return;
  }
  currentLevel_->Value(options_.from);
  baseSeed->Value(options_.seed);
  Corvel::Corvelkit::Instance().viewer =
      options_.watchRevives ? Corvel::AdViewer::WatchToEnd : Corvel::AdViewer::CloseAtOnce;
  previous_ = engine::flow::FlowGraph::SetGlobalStateListener(
      [this](const engine::flow::FlowGraph& graph, const std::string&, const std::string& to) {
        if (graph.Name() == "Main") OnMainState(to);
      });
  listening_ = true;
  boot_.Start();
}

HeadlessRun::~HeadlessRun() {
  if (listening_) engine::flow::FlowGraph::SetGlobalStateListener(previous_);
}

std::string HeadlessRun::SegmentName(const engine::LevelSegment* segment) {
  if (!segment) return "unknown";
  if (auto* core = dynamic_cast<const LevelSegmentCore*>(segment))
    if (const UnlockableSegmentAsset* kind = core->Kind()) return kind->name;
  return segment->prefab() ? segment->prefab()->name : segment->gameObject().name();
}

void HeadlessRun::OnMainState(const std::string& to) {
  riding_ = to == "Run";
  if (levelEnd_) levelEnd_->OnMainState(to);
  if (to == "Main Menu") {
    menuFrames_ = 0;
  } else if (to == "Run" && !running_) {
    running_ = true;
    gemsAtStart_ = gemsBalance_ ? gemsBalance_->Value() : 0.0;
    sessionAtStart_ = sessionGems_ ? sessionGems_->Value() : 0.0;
  } else if (to == "Died") {
    engine::LevelSegment* segment = core_ ? core_->segmentBeforeDeath.Get() : nullptr;
    if (!segment && core_ && core_->ProjectedPlayer()) segment = core_->ProjectedPlayer()->currentSegment();
    result_.deaths.push_back(SegmentName(segment));
  } else if (to == "Revive") {
    ++result_.revives;
  } else if (to == "Run Failed") {
    Finish(LevelOutcome::Failed);
    // The tester's level jump: the next level is played next.
    currentLevel_->Value(level_ + 1);
  } else if (to == "Level Complete") {
    // Read before the panel counts the gems up with the multiplier and clears it; without a
    // landing (no end-of-level area) the gems are paid as they are, x1.
    if (ports_) result_.multiplier = std::max(1.0f, ports_->eolmMultiplier.Value());
    if (sessionGems_) result_.gems = std::lround(sessionGems_->Value() - sessionAtStart_);
    result_.percent = HeroPercent();
    running_ = false;  // the panel's time is no play
    claiming_ = true;
    // A picture of the run wants the moment of completion, not the panel after it.
    if (options_.stopAtPercent >= 0.0) Finish(LevelOutcome::Complete);
  } else if (to == "Prepare Next Level Seed" && claiming_) {
    Finish(LevelOutcome::Complete);
  }
}

void HeadlessRun::Finish(LevelOutcome outcome) {
  result_.outcome = outcome;
  result_.level = level_;
  // A complete level's gems, multiplier and place were read when it completed.
  if (!claiming_) {
    result_.percent = HeroPercent();
    if (sessionGems_) result_.gems = std::lround(sessionGems_->Value() - sessionAtStart_);
  }
  claiming_ = false;
  if (gemsBalance_) result_.gemsPaid = std::lround(gemsBalance_->Value() - gemsAtStart_);
  if (levelEnd_) result_.levelEnd = levelEnd_->Take();
  if (onLevel) onLevel(result_);
  result_ = LevelRunResult{};
  running_ = false;
  levelOver_ = true;
}

double HeadlessRun::HeroPercent() const {
  engine::SplineTracker* tracker = core_ ? core_->Tracker() : nullptr;
  return tracker ? tracker->clampedPercent() * 100.0 : 0.0;
}

void HeadlessRun::FindMainScene() {
  for (auto& scene : boot_.runtime().scenes())
    if ((ports_ = scene->FindObjectOfType<MainLevelPorts>())) break;
  if (!ports_) return;
  if (HeroBot* bot = AttachBot(*ports_, options_.bot, static_cast<uint32_t>(options_.seed) * 7919u + 1u))
    core_ = bot->gameObject().GetComponent<CharacterCore>();
  if (!core_) {
    error_ = "the main scene has no hero to play with (see the log above)";
    over_ = true;
    return;
  }
  if (auto* controller = GameController::Instance())
    if (auto* owner = controller->gameObject().GetComponent<engine::flow::FlowGraphOwner>()) mainGraph_ = owner->graph();
  if (mainGraph_) levelEnd_ = std::make_unique<LevelEndSim>(*mainGraph_, options_.buyNoAds);
}

// Everything a player would do by hand, by what is showing.
void HeadlessRun::PlayerActs() {
  // Nobody sits at a headless run: the simulated player accepts the consent notice.
  if (PrivacyConsent::Instance().IsShowing()) PrivacyConsent::Instance().Accept();
  if (!ports_) FindMainScene();
  if (over_) return;
  // The player taps the menu's play button (once it takes taps).
  if (menuFrames_ >= 0 && mainGraph_ && ++menuFrames_ > kMenuFrames)
    if (engine::UIRoot* ui = engine::UIRoot::Main(); ui && ui->Press(ScreenNames::kPlayButton)) menuFrames_ = -1;
  // The continue button shows once the level-complete panel has revealed everything; the
  // panel's offers come first.
  if (claiming_ && !(levelEnd_ && levelEnd_->Act()))
    if (engine::UIRoot* ui = engine::UIRoot::Main()) ui->Press(ScreenNames::kContinueButton);
}

bool HeadlessRun::Step() {
  if (over_) return false;
  boot_.runtime().Step(kFrameSeconds);
  ++framesStepped_;
  PlayerActs();
  if (over_) return false;
  if (running_ && ++result_.frames > options_.maxFramesPerLevel) {
    error_ = fmt::format("level {} did not end in {} seconds of play", level_, options_.maxFramesPerLevel / 60);
    Finish(LevelOutcome::Failed);
    over_ = true;
    return false;
  }
  if (running_ && options_.stopAtPercent >= 0.0 && HeroPercent() >= options_.stopAtPercent) {
    Finish(LevelOutcome::Reached);
    over_ = true;
    return false;
  }
  if (levelOver_) {
    levelOver_ = false;
    if (++level_ > options_.to) over_ = true;
  }
  return !over_;
}

void HeadlessRun::Run() {
  while (Step()) {
  }
}

}  // namespace Orvn

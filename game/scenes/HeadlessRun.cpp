#include "game/scenes/HeadlessRun.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "game/core/GlobalRandomSource.h"
#include "engine/scene/Presentation.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/input/TouchScreen.h"
#include "engine/levelgen/SegmentProjector.h"
#include "engine/spline/SplineTracker.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/GameController.h"
#include "game/flow/screens/DailyRewardScreen.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/flow/screens/ShowPauseMenu.h"
#include "game/flow/screens/TournamentScreen.h"
#include "game/level/LevelContent.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelSegmentCore.h"
#include "game/level/LevelType.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/level/UnlockableSegmentNames.h"
#include "game/scenes/BotSeat.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/MainLevelPorts.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/ads/Corvelkit.h"

namespace Orvn {

namespace {

// A finger of its own, so a tap never ends the bot's drag.
constexpr int kTapFinger = 7;

// A player presses only what is on screen and takes a tap; true when pressed.
bool PressIfShown(engine::UIRoot& ui, std::string_view name) {
  engine::GameObject* object = ui.FindObject(name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->CanClick() && ui.Press(name);
}

}  // namespace

HeadlessRun::HeadlessRun(GameBootstrap& boot, HeadlessRunOptions options)
    : boot_(boot), options_(std::move(options)), level_(options_.from) {
  auto& registry = boot_.registry();
  currentLevel_ = registry.Find<IntVariable>("CurrentLevel");
  auto* baseSeed = registry.Find<IntVariable>("LevelBaseSeed");
  gemsBalance_ = registry.Find<FloatVariable>("GemsBalance");
  distance_ = registry.Find<IntVariable>(LevelContent::HeroDistanceAsset);
  if (options_.endlessSeconds > 0.0) {
    options_.to = options_.from;
    options_.step = 1;
    // Room for a revive offer and the pause at the end.
    options_.maxFramesPerLevel = static_cast<int>(std::ceil(options_.endlessSeconds * 60.0)) + 60 * 30;
  }
  sessionGems_ = registry.Find<FloatVariable>("SessionGemsBalance");
  if (options_.step < 1) {
    error_ = fmt::format("the step between levels must be 1 or more, not {}", options_.step);
    over_ = true;
    return;
  }
  if (!currentLevel_ || !baseSeed) {
    error_ = "the content has no CurrentLevel or LevelBaseSeed variable";
    over_ = true;
    return;
  }
  currentLevel_->Value(options_.from);
  baseSeed->Value(options_.seed);
  // The draws the game makes from the global source (the prizes of rewards) follow the seed
  // too, so a headless run comes out the same every time.
  GlobalRandomSource::InitState(options_.seed);
  Corvel::Corvelkit::Instance().viewer =
      options_.watchRevives ? Corvel::AdViewer::WatchToEnd : Corvel::AdViewer::CloseAtOnce;
  // Every kind a segment can be, known up front: the first frame on a kind copies no name.
  kindNames_.assign(UnlockableSegmentNames::All.begin(), UnlockableSegmentNames::All.end());
  kindFrames_.reserve(kindNames_.size() + 1);
  presentationBefore_ = engine::Presentation::IsOn();
  engine::Presentation::SetOn(options_.presentation);
  previous_ = engine::flow::FlowGraph::SetGlobalStateListener(
      [this](const engine::flow::FlowGraph& graph, const std::string&, const std::string& to) {
        if (graph.Name() == "Main") OnMainState(to);
      });
  listening_ = true;
  boot_.Start();
}

HeadlessRun::~HeadlessRun() {
  if (!listening_) return;
  engine::flow::FlowGraph::SetGlobalStateListener(previous_);
  engine::Presentation::SetOn(presentationBefore_);
}

uint32_t HeadlessRun::BotSeed(int32_t seed, int level) {
  return static_cast<uint32_t>(seed) * 7919u + static_cast<uint32_t>(level) * 104729u + 1u;
}

const std::string& HeadlessRun::SegmentName(const engine::LevelSegment* segment) {
  static const std::string kUnknown = "unknown";
  if (!segment) return kUnknown;
  if (auto* core = dynamic_cast<const LevelSegmentCore*>(segment))
    if (const UnlockableSegmentAsset* kind = core->Kind()) return kind->name;
  return segment->prefab() ? segment->prefab()->name : segment->gameObject().name();
}

std::string HeadlessRun::TemplateName(const engine::LevelSegment* segment) {
  if (!segment) return "unknown";
  return segment->prefab() ? segment->prefab()->name : segment->gameObject().name();
}

void HeadlessRun::CountKindFrame() {
  engine::SegmentProjector* projector = core_ ? core_->ProjectedPlayer() : nullptr;
  engine::LevelSegment* segment = projector ? projector->currentSegment() : nullptr;
  static const std::string kNone = "none";
  // A reference, not a copy: this runs every frame.
  const std::string& name = segment ? SegmentName(segment) : kNone;
  auto it = std::find_if(kindFrames_.begin(), kindFrames_.end(),
                         [&](const auto& e) { return kindNames_[e.first] == name; });
  if (it != kindFrames_.end()) {
    ++it->second;
    return;
  }
  const auto known = std::find(kindNames_.begin(), kindNames_.end(), name);
  const size_t kind = static_cast<size_t>(known - kindNames_.begin());
  if (known == kindNames_.end()) kindNames_.push_back(name);
  kindFrames_.emplace_back(kind, 1);
}

void HeadlessRun::OnMainState(const std::string& to) {
  mainState_ = to;
  riding_ = to == "Run";
  dailyReward_ = to == "Daily Reward";
  if (dailyReward_) menuFrames_ = -1;
  if (levelEnd_) levelEnd_->OnMainState(to);
  if (to == "Main Menu") {
    menuFrames_ = 0;
  } else if (to == "Run" && !running_) {
    running_ = true;
    if (bot_) bot_->Reseed(BotSeed(options_.seed, level_));
    gemsAtStart_ = gemsBalance_ ? gemsBalance_->Value() : 0.0;
    sessionAtStart_ = sessionGems_ ? sessionGems_->Value() : 0.0;
    if (ports_ && ports_->Content()) {
      LevelContent& content = *ports_->Content();
      result_.type = std::string(LevelTypeName(content.Loader().CurrentLevelType()));
      result_.world = content.System().SegmentedLevelIterations();
      result_.gemsOffered = static_cast<long>(content.Loader().GemInstances.size());
    }
  } else if (to == "Died") {
    engine::LevelSegment* segment = core_ ? core_->segmentBeforeDeath.Get() : nullptr;
    if (!segment && core_ && core_->ProjectedPlayer()) segment = core_->ProjectedPlayer()->currentSegment();
    result_.deaths.push_back(SegmentName(segment));
    result_.deathTemplates.push_back(TemplateName(segment));
  } else if (to == "Revive") {
    ++result_.revives;
  } else if (to == "Run Failed") {
    Finish(LevelOutcome::Failed);
  } else if (to == "Endless Over" || to == "Endless Home") {
    // The run's gems are counted as the run ends, before the state pays them and empties
    // the count; a fall is finished once its state has paid, after this frame.
    if (sessionGems_) result_.gems = std::lround(sessionGems_->Value() - sessionAtStart_);
    gemsCounted_ = true;
    endlessOver_ = to == "Endless Over";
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
  } else if (to == "Prepare Next Level Seed") {
    if (claiming_) Finish(LevelOutcome::Complete);
    if (leaving_) {
      leaving_ = false;
      Finish(LevelOutcome::Reached);
    }
    // The tester's level jump: the next level asked for is played next (read as the state
    // enters, right after this).
    if (nextLevel_ > 0) currentLevel_->Value(nextLevel_);
    nextLevel_ = 0;
  }
}

int HeadlessRun::Distance() const { return distance_ ? distance_->Value() : 0; }

// Segments are counted as the hero enters them; a revive that puts it back on one it rode
// does not count that one again.
void HeadlessRun::CountSegments() {
  engine::SegmentProjector* projector = core_ ? core_->ProjectedPlayer() : nullptr;
  engine::LevelSegment* on = projector ? projector->currentSegment() : nullptr;
  if (!on || on->index() <= lastSegment_) return;
  result_.segmentsRidden += on->index() - std::max(lastSegment_, -1);
  lastSegment_ = on->index();
}

void HeadlessRun::Finish(LevelOutcome outcome) {
  result_.outcome = outcome;
  result_.level = level_;
  result_.distance = Distance();
  // A complete level's gems, multiplier and place were read when it completed.
  if (!claiming_) {
    result_.percent = HeroPercent();
    if (sessionGems_ && !gemsCounted_) result_.gems = std::lround(sessionGems_->Value() - sessionAtStart_);
  }
  claiming_ = false;
  gemsCounted_ = false;
  if (gemsBalance_) result_.gemsPaid = std::lround(gemsBalance_->Value() - gemsAtStart_);
  if (levelEnd_) result_.levelEnd = levelEnd_->Take();
  for (const auto& [kind, frames] : kindFrames_) result_.kindFrames.emplace_back(kindNames_[kind], frames);
  kindFrames_.clear();
  if (onLevel) onLevel(result_);
  result_ = LevelRunResult{};
  running_ = false;
  levelOver_ = true;
  nextLevel_ = options_.to - level_ < options_.step ? 0 : level_ + options_.step;
}

double HeadlessRun::HeroPercent() const {
  engine::SplineTracker* tracker = core_ ? core_->Tracker() : nullptr;
  return tracker ? tracker->clampedPercent() * 100.0 : 0.0;
}

void HeadlessRun::FindMainScene() {
  for (auto& scene : boot_.runtime().scenes())
    if ((ports_ = scene->FindObjectOfType<MainLevelPorts>())) break;
  if (!ports_) return;
  bot_ = AttachBot(*ports_, options_.bot, BotSeed(options_.seed, level_));
  core_ = bot_ ? bot_->gameObject().GetComponent<CharacterCore>() : nullptr;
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
  if (options_.endlessSeconds > 0.0) {
    // The tournament's entry: its menu button, then the panel's Play.
    if (menuFrames_ >= 0 && mainGraph_ && ++menuFrames_ > kMenuFrames) {
      if (engine::UIRoot* ui = engine::UIRoot::Main()) {
        if (!tournamentOpened_) tournamentOpened_ = PressIfShown(*ui, TournamentScreen::kMenuButton);
        else if (PressIfShown(*ui, TournamentScreen::kPlayButton)) menuFrames_ = -1;
      }
    }
  } else if (menuFrames_ >= 0 && mainGraph_ && ++menuFrames_ > kMenuFrames &&
             Press(ScreenNames::kPlayButton, playButton_)) {
    menuFrames_ = -1;
  }
  // The continue button shows once the level-complete panel has revealed everything; the
  // panel's offers come first.
  if (claiming_ && !(levelEnd_ && levelEnd_->Act())) Press(ScreenNames::kContinueButton, continueButton_);
  engine::UIRoot* ui = engine::UIRoot::Main();
  if (!ui) return;
  // The daily reward's claim button comes after a short delay; the player takes it then.
  if (dailyReward_ && PressIfShown(*ui, DailyRewardScreen::kClaimButton)) dailyReward_ = false;
  // A revive offer is taken or turned down with its buttons; a failed level goes home (the
  // next level is played next); a revived hero stands until the player touches the screen.
  if (mainState_ == "Revive Offer") {
    PressIfShown(*ui, options_.watchRevives ? ScreenNames::kReviveWatchButton : ScreenNames::kReviveDeclineButton);
  } else if (mainState_ == "Run Failed") {
    PressIfShown(*ui, ScreenNames::kHomeButton);
  } else if (mainState_ == "Revived") {
    engine::TouchScreen& touch = engine::TouchScreen::Current();
    touch.Press(kTapFinger, {1.0f, 1.0f});
    touch.Release(kTapFinger);
  }
}

// A finger on a button of the main scene's UI: it takes the press once it is shown and
// interactable. The button is looked up once; until then the press waits, as a finger would
// (every try costs a compare, not a walk of the UI tree and a log line).
bool HeadlessRun::Press(std::string_view name, engine::Ref<engine::Button>& button) {
  if (!button && ports_)
    if (engine::GameObject* o = ports_->scene().Find(name, true)) button = o->GetComponent<engine::Button>();
  engine::Button* b = button.Get();
  return b && !b->IsDestroying() && b->CanClick() && b->Click();
}

bool HeadlessRun::Step() {
  if (over_) return false;
  // The frame in which the run starts holds no riding yet; the frames after it are ridden.
  const bool riddenFrame = running_;
  boot_.runtime().Step(kFrameSeconds);
  ++framesStepped_;
  if (endlessOver_) {
    endlessOver_ = false;
    Finish(LevelOutcome::Failed);
  }
  PlayerActs();
  if (over_) return false;
  if (running_ && riddenFrame) CountKindFrame();
  if (options_.endlessSeconds > 0.0 && running_) {
    CountSegments();
    // Time is up: the player pauses and goes home, and the game takes the run's distance
    // as it would from a person (the run ends as the flow prepares the menu's level).
    const bool timeUp = result_.frames >= static_cast<int>(std::lround(options_.endlessSeconds * 60.0));
    if (timeUp && !options_.endlessGoHome) {
      Finish(LevelOutcome::Reached);
      over_ = true;
      return false;
    }
    if (!leaving_ && riding_ && timeUp) {
      auto* pause = ports_ ? ports_->scene().FindObjectOfType<ShowPauseMenu>(true) : nullptr;
      if (pause && pause->TryPause()) {
        leaving_ = true;
        pause->Leave(ShowPauseMenu::kHomeEvent);
      }
    }
  }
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
    // Counted so that the last levels of the number range end the run instead of wrapping.
    if (options_.to - level_ < options_.step) over_ = true;
    else level_ += options_.step;
  }
  return !over_;
}

void HeadlessRun::Run() {
  while (Step()) {
  }
}

}  // namespace Orvn

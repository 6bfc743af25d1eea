#pragma once
// Plays levels with no window: the game booted as for play, a bot on the hero's touch
// input, frames of 1/60 s, and the main flow graph followed from state to state. What
// the player does in each state (accept the privacy notice, press Play on the menu) is
// decided in one place, PlayerActs; everything else is the game's own flow.
//
// One result per level played: its outcome, where the hero died (by segment kind),
// revives, frames of play, gems collected, the landing multiplier and the gems paid.
// A run may also stop once the hero reaches a given percent of the level's path.
//
// A level's result depends only on the level, the seed, the bot, the content and the
// profile it starts from: the bot's random drags start afresh on each level, and the
// hero's graph starts each ride on a fresh physics step.
//
// The run listens to every flow graph's state changes through the global listener;
// it restores the previous listener (and the presentation switch) when destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/FlowGraph.h"
#include "engine/ui/Button.h"
#include "game/core/SharedVariables.h"
#include "game/hero/bot/HeroBot.h"
#include "game/scenes/LevelEndSim.h"

namespace engine {
class LevelSegment;
}

namespace Orvn {

class CharacterCore;
class GameBootstrap;
class MainLevelPorts;

enum class LevelOutcome {
  Complete,  // the hero came to rest in the end-of-level area
  Failed,    // the run ended without a revive (or did not end in time)
  Reached,   // the run stopped at the asked percent of the path
};

struct LevelRunResult {
  int level = 0;
  LevelOutcome outcome = LevelOutcome::Failed;
  std::vector<std::string> deaths;  // the kind of segment of each death, in order
  int revives = 0;
  int frames = 0;  // frames of play, from the first "Run" to the end
  long gems = 0;   // gems collected during the level
  float multiplier = 1.0f;
  long gemsPaid = 0;
  double percent = 0.0;  // of the level's path, where the hero was when the level ended
  LevelEndReport levelEnd;  // the offers, ads and unlocks of the level's end
  // An endless run: the hero's distance (player units, the tournament's score) and the
  // segments it rode into.
  int distance = 0;
  int segmentsRidden = 0;
  // For balancing: the level's type and world, the gems it held as it started, the template
  // of each death's segment (in order), and the frames of play spent on each kind of segment
  // (named as deaths are; "none" while the hero is on no segment).
  std::string type;
  int world = 0;
  long gemsOffered = 0;
  std::vector<std::string> deathTemplates;
  std::vector<std::pair<std::string, int>> kindFrames;  // in the order first ridden
};

struct HeadlessRunOptions {
  int from = 1;
  int to = 1;
  // Plays every step-th level from `from` (from, from + step, ... up to `to`): a shard of a
  // longer run. Each level is reached by the tester's level jump.
  int step = 1;
  int32_t seed = 0;  // base seed of the levels
  BotStyle bot = BotStyle::Skilled;
  bool watchRevives = false;
  // Stops the run once the hero's percent of the level path reaches this (0 to 100); negative: never.
  double stopAtPercent = -1.0;
  // A level the hero cannot finish in this many frames of play is a failure (a stuck run).
  int maxFramesPerLevel = 60 * 60 * 5;
  // Runs the presentation-only systems (see PresentationOnly.h). A run that draws nothing
  // turns them off; its results are the same either way.
  bool presentation = true;
  // The simulated player buys the no-ads product when the panel offers it.
  bool buyNoAds = false;
  // Above 0: one endless run instead of levels, entered from the tournament panel at level
  // `from`, for this many seconds of play (or until the hero falls for good).
  double endlessSeconds = 0.0;
  // When the time is up the player pauses and goes home (the game takes the run's score);
  // false stops right there, the hero riding (a picture of the run).
  bool endlessGoHome = true;
};

class HeadlessRun {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // Frames the main menu shows before the player presses Play.
  static constexpr int kMenuFrames = 2;

  // Prepares the run (the levels to play, the seed, the ad viewer) and starts the boot.
  // A problem with the content stops it at once with Error() set.
  HeadlessRun(GameBootstrap& boot, HeadlessRunOptions options);
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // Called as each level ends, in order.
  std::function<void(const LevelRunResult&)> onLevel;

  // Steps one frame; false once the run is over (all levels played, the percent reached, or a fault).
  bool Step();
  // Steps until the run is over.
  void Run();

  bool IsOver() const { return over_; }
  // Why the run stopped early (no hero, a stuck level); empty otherwise.
  const std::string& Error() const { return error_; }
  int64_t FramesStepped() const { return framesStepped_; }
  // The seed of the bot's random drags on a level: from the run's seed and the level alone.
  static uint32_t BotSeed(int32_t seed, int level);
  // Between the first "Run" of a level and its end.
  bool IsPlaying() const { return running_; }
  // The main graph is in "Run": the hero rides (not dead, not offered a revive).
  bool IsRiding() const { return riding_; }
  // The hero's percent (0 to 100) of the level's path; 0 before the hero exists.
  double HeroPercent() const;
  CharacterCore* Hero() const { return core_; }
  GameBootstrap& Boot() { return boot_; }

  // What the segment a hero died on is called in a report: the kind the level sequence
  // chose for it, else (a stretch no kind draws, as the finish) its template's name.
  static const std::string& SegmentName(const engine::LevelSegment* segment);
  // The template a segment was made from ("unknown" for none).
  static std::string TemplateName(const engine::LevelSegment* segment);

 private:
  void OnMainState(const std::string& to);
  void FindMainScene();
  void PlayerActs();
  bool Press(std::string_view name, engine::Ref<engine::Button>& button);
  void Finish(LevelOutcome outcome);
  void CountSegments();
  int Distance() const;
  void CountKindFrame();

  GameBootstrap& boot_;
  HeadlessRunOptions options_;
  engine::flow::FlowGraph::StateListener previous_;
  bool listening_ = false;
  IntVariable* currentLevel_ = nullptr;
  FloatVariable* gemsBalance_ = nullptr;
  FloatVariable* sessionGems_ = nullptr;
  MainLevelPorts* ports_ = nullptr;
  CharacterCore* core_ = nullptr;
  HeroBot* bot_ = nullptr;
  engine::Ref<engine::Button> playButton_, continueButton_;
  engine::flow::FlowGraph* mainGraph_ = nullptr;
  bool presentationBefore_ = true;

  LevelRunResult result_;
  // The segment kinds (every known kind, then any other name ridden), and this level's frames
  // in each (indices into it, in the order first ridden): counted each frame without an
  // allocation; copied into the result when the level ends.
  std::vector<std::string> kindNames_;
  std::vector<std::pair<size_t, int>> kindFrames_;
  int level_ = 0;
  bool running_ = false;
  bool riding_ = false;
  bool claiming_ = false;  // the level is complete; the player presses continue to claim its gems
  bool levelOver_ = false;
  int nextLevel_ = 0;  // the level to jump to once the flow prepares the next one; 0: none
  bool over_ = false;
  int menuFrames_ = -1;  // frames the menu has been up; -1 while it is not
  std::string mainState_;  // the main graph's state now
  bool dailyReward_ = false;  // the daily reward panel is up; the player claims it
  bool tournamentOpened_ = false;  // endless: the menu's tournament button was pressed
  int lastSegment_ = -1;
  bool leaving_ = false;  // endless: time is up and the player went home from the pause  // endless: the running index of the segment the hero was last on
  IntVariable* distance_ = nullptr;
  double gemsAtStart_ = 0.0;
  bool gemsCounted_ = false;  // endless: the run's gems were counted as it ended
  bool endlessOver_ = false;  // endless: the hero fell; finished once the state has paid
  double sessionAtStart_ = 0.0;
  int64_t framesStepped_ = 0;
  std::string error_;
  std::unique_ptr<LevelEndSim> levelEnd_;
};

}  // namespace Orvn

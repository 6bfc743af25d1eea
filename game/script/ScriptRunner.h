#pragma once
// Plays the real game headless from a parsed script: the same boot, flow graphs and
// screens as a player's, stepped in frames of 1/60 s. Taps go through the UI tree by
// name, drags through the touch screen, bot runs through the hero's own input. The game
// can be quit and booted again on the same data folder (restart), or dropped as a kill
// would drop it, with nothing more written (crash), and booted again.
//
// The first line that fails (an expectation that does not hold, a button that is not on
// screen, a game that cannot start) ends the run and is reported with its number.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/hero/bot/HeroBot.h"
#include "game/scenes/GameBootstrap.h"
#include "game/script/ScriptLine.h"

namespace Orvn {

// Pictures of the game for `shot`: the app draws them (front/), the game never does.
class IScriptView {
 public:
  virtual ~IScriptView() = default;
  // Opens a view of a freshly booted game; false, with `error`, when none can be had.
  virtual bool Open(engine::Runtime& runtime, std::string& error) = 0;
  // Before the game it shows ends.
  virtual void Close() = 0;
  virtual bool Save(const std::string& path, std::string& error) = 0;
};

struct ScriptRunOptions {
  std::string name = "script";  // the script's file, in messages
  // Boots the game on the data folder; none when it cannot (having said why).
  std::function<std::unique_ptr<GameBootstrap>()> boot;
  int32_t seed = 0;                // base seed of the levels
  IScriptView* view = nullptr;     // needed only by scripts that take pictures
  std::FILE* out = stdout;         // what print shows
  std::FILE* err = stderr;         // the failing line
};

class ScriptRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // A bot run that does not end in this much play is stuck.
  static constexpr int kMaxPlayFrames = 60 * 60 * 5;
  // `wait until` gives up after this many frames.
  static constexpr int kMaxWaitFrames = 60 * 60;

  explicit ScriptRunner(ScriptRunOptions options);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // 0 when every line ran and held; 1 at the first that did not.
  int Run(const std::vector<ScriptLine>& lines);

  // The game running now (none before the first line and after a failed boot).
  GameBootstrap* Game() { return game_.get(); }

 private:
  // Each returns empty on success, else why the line failed.
  std::string Execute(const ScriptLine& line);
  std::string StartGame();
  void EndGame(bool save);
  void StepFrames(long frames);
  std::string Press(const std::string& name);
  std::string Console(const ScriptLine& line);
  std::string Drag(float dx);
  // Up to `frames` frames of play (0: to the level's end or the hero's death).
  std::string Play(BotStyle style, long frames, bool keys = false);
  std::string Expect(const ScriptLine& line);
  // Whether `words` (SUBJECT OP VALUE) holds now: empty with `held` set, else why it cannot be
  // told (`unread` set when the subject could not be read, as a label not on screen yet).
  std::string Holds(const std::vector<std::string>& words, bool& held, std::string& actual, bool* unread = nullptr);
  std::string WaitUntil(const ScriptLine& line);
  std::string Read(const std::vector<std::string>& subject, std::string& value);
  HeroBot* Bot(BotStyle style, std::string& error);

  ScriptRunOptions options_;
  bool needsView_ = false;
  std::unique_ptr<GameBootstrap> game_;
  engine::Ref<HeroBot> bot_;
  bool fingerDown_ = false;
  engine::Vector2 finger_{0.0f};
  std::map<std::string, std::string, std::less<>> values_;  // let NAME = ...
};

}  // namespace Orvn

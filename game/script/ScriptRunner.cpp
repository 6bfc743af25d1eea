/*
 * Plays a parsed script against a running game, line after line. The steps report by their return
 * text: empty means it went well, anything else is the reason it failed and stops the script. Run
 * starts the game, Execute carries out each line, mostly by stepping the runtime in slices of
 * kFrameSeconds, and Read, Holds and WaitUntil look at the game's state. Restart, crash and wipe
 * replace the game in mid script, while values kept by let belong to the runner and outlast it.
 * Arguments are converted without tests because ParseScript has already refused the bad ones.
 */
#include "game/script/ScriptRunner.h"
#include "game/services/ads/Corvelkit.h"

#include "game/core/GlobalRandomSource.h"

#include <cstdlib>

#include <cmath>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#ifndef SKATELINE_SHIPPING
#include "engine/debug/DebugConsole.h"
#endif

#include "engine/flow/FlowGraph.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchScreen.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"
#include "game/core/ClockText.h"
#include "game/core/SharedVariables.h"
#include "game/economy/CurrencyAccount.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/scenes/BotSeat.h"
#include "game/scenes/MainLevelPorts.h"
#include "game/script/ScriptSubject.h"
#include "game/economy/CurrencyFlowReason.h"
#include "game/shop/ShopInventory.h"
#include "game/services/store/StoreKit.h"

namespace Orvn {

namespace {

// Takes the words from index from up to, but not including, to; an end past the last word is cut
// back.
std::string Joined(const std::vector<std::string>& words, size_t from = 0, size_t to = std::string::npos) {
  std::string text;
  for (size_t i = from; i < std::min(to, words.size()); ++i) text += (text.empty() ? "" : " ") + words[i];
  return text;
}

std::string ScreensText() {
  const std::vector<std::string> screens = VisibleScreens();
  return screens.empty() ? "nothing is showing" : fmt::format("showing: {}", fmt::join(screens, ", "));
}

// Why the object cannot be tapped now; empty when it can.
std::string WhyNotPressable(engine::UIRoot& ui, const std::string& name) {
  engine::GameObject* object = ui.FindObject(name);
  if (!object) return fmt::format("there is no active \"{}\" on screen ({})", name, ScreensText());
  // Finding the object is not enough: a hidden panel anywhere from the object itself up to the UI
  // root blocks the tap. The root's own object is not looked at.
  for (engine::Transform* t = &object->transform(); t && &t->gameObject() != &ui.gameObject(); t = t->parent())
    if (auto* panel = t->gameObject().GetComponent<engine::UIElement>(); panel && !panel->IsVisible())
      return fmt::format("\"{}\" is on the hidden screen \"{}\" ({})", name, t->gameObject().name(), ScreensText());
  auto* button = object->GetComponent<engine::Button>();
  auto* toggle = object->GetComponent<engine::Toggle>();
  if (!button && !toggle) return fmt::format("\"{}\" is neither a button nor a toggle", name);
  if (button ? !button->CanClick() : !toggle->CanClick()) return fmt::format("\"{}\" does not take taps now", name);
  return "";
}

// "[not] screen NAME"
bool IsScreenCondition(const std::vector<std::string>& w) {
  const size_t from = !w.empty() && w[0] == "not" ? 1 : 0;
  return w.size() == from + 2 && w[from] == "screen";
}

// The words must have passed IsScreenCondition. For "not screen Shop" with Shop up, showing and
// negated are both true, so the condition fails.
bool ScreenHolds(const std::vector<std::string>& w) {
  const bool negated = w[0] == "not";
  const std::vector<std::string> screens = VisibleScreens();
  const bool showing = std::find(screens.begin(), screens.end(), w.back()) != screens.end();
  return showing != negated;
}

std::string ScreenReport(const std::vector<std::string>& w) {
  const bool negated = w[0] == "not";
  return fmt::format("\"{}\" is {}showing ({})", w.back(), negated ? "" : "not ", ScreensText());
}

MainLevelPorts* FindPorts(GameBootstrap& game) {
  for (auto& scene : game.runtime().scenes())
    if (auto* ports = scene->FindObjectOfType<MainLevelPorts>()) return ports;
  return nullptr;
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptRunOptions options) : options_(std::move(options)) {}

ScriptRunner::~ScriptRunner() { EndGame(true); }

int ScriptRunner::Run(const std::vector<ScriptLine>& lines) {
  // The whole script is searched for pictures before the game starts, as it is StartGame that
  // opens the view.
  for (const ScriptLine& line : lines) needsView_ |= line.op == ScriptOp::Shot;
  std::string why = StartGame();
  for (size_t i = 0; why.empty() && i < lines.size(); ++i) {
    why = Execute(lines[i]);
    if (!why.empty()) {
      fmt::print(options_.err, "{}:{}: {}: {}\n", options_.name, lines[i].number, lines[i].text, why);
      return 1;
    }
  }
  if (!why.empty()) {
    fmt::print(options_.err, "{}: {}\n", options_.name, why);
    return 1;
  }
  return 0;
}

std::string ScriptRunner::StartGame() {
  game_ = options_.boot ? options_.boot() : nullptr;
  if (!game_) return "the game could not start";
  if (auto* seed = game_->registry().Find<IntVariable>("LevelBaseSeed")) seed->Value(options_.seed);
  // Prize draws (daily gifts, chests, the wheel) too: a script plays the same game every run.
  GlobalRandomSource::InitState(options_.seed);
  game_->Start();
  // EndGame closes the view, so each start opens it again on the new runtime.
  if (needsView_) {
    std::string error;
    if (!options_.view) return "this script takes pictures and there is nothing to draw them with";
    if (!options_.view->Open(game_->runtime(), error)) return error;
  }
  return "";
}

// Order matters: the view is closed and the bot reference dropped while the game they belong to
// still exists, and DropWithoutSaving has to be called before the reset. With no game it does
// nothing, which lets the destructor call it after a failed boot.
void ScriptRunner::EndGame(bool save) {
  if (!game_) return;
  if (needsView_ && options_.view) options_.view->Close();
  bot_.Reset();
  fingerDown_ = false;
  if (!save) game_->DropWithoutSaving();
  game_.reset();
}

void ScriptRunner::StepFrames(long frames) {
  for (long i = 0; i < frames; ++i) game_->runtime().Step(kFrameSeconds);
}

std::string ScriptRunner::Execute(const ScriptLine& line) {
  const auto& w = line.words;
  switch (line.op) {
    case ScriptOp::Frames: StepFrames(std::stol(w[0])); return "";
    case ScriptOp::Wait:
      if (w[0] == "until") return WaitUntil(line);
      StepFrames(std::lround(std::stod(w[0]) / kFrameSeconds));
      return "";
    case ScriptOp::Press: return Press(w[0]);
    case ScriptOp::Drag: return Drag(std::stof(w[0]));
    case ScriptOp::Key: {
      // Pressed for a frame, as a quick key stroke.
      const engine::Key key = w[0] == "escape"                   ? engine::Key::Back
                              : w[0] == "enter" || w[0] == "space" ? engine::Key::Confirm
                              : w[0] == "left"                     ? engine::Key::Left
                                                                   : engine::Key::Right;
      engine::Keyboard::Current().Press(key);
      StepFrames(1);
      engine::Keyboard::Current().Release(key);
      // The release gets a frame too, so the same key on the next line is a new stroke.
      StepFrames(1);
      return "";
    }
    case ScriptOp::Tap: {
      engine::UIRoot* ui = engine::UIRoot::Main();
      if (!ui) return "there is no screen to tap";
      // Goes by place, where press goes by name: the canvas point is turned into a screen point,
      // and the line succeeds whatever the click meets.
      ui->Click(ui->CanvasToScreen(engine::Vector2(std::stof(w[0]), std::stof(w[1]))));
      StepFrames(1);
      return "";
    }
    case ScriptOp::Release:
      if (fingerDown_) engine::TouchScreen::Current().Release(0);
      fingerDown_ = false;
      StepFrames(1);
      return "";
    case ScriptOp::Play: {
      const bool keys = w.size() >= 2 && w[1] == "keys";
      const size_t seconds = keys ? 2 : 1;
      // Check has let through four styles, so what is left at the end is random. Without seconds
      // the frame count is 0, which Play takes as playing until the level ends.
      return Play(w.empty() || w[0] == "skilled" ? BotStyle::Skilled
                  : w[0] == "novice"             ? BotStyle::Novice
                  : w[0] == "idle"               ? BotStyle::Idle
                                                 : BotStyle::Random,
                  w.size() > seconds ? std::lround(std::stod(w[seconds]) / kFrameSeconds) : 0, keys);
    }
    case ScriptOp::Clock: {
      const std::string text = Joined(w);
      const bool shift = text[0] == '+' || text[0] == '-';
      const int64_t by = shift ? *ParseClockShift(text) : 0;
      // Past the game's dates every date it shows would fail.
      if (shift && !IsShownInstant(engine::WallClock::NowUnixMicros() + by))
        return fmt::format("the clock cannot move {} past the dates of the game (years 1 to 9999)", text);
      if (shift) engine::WallClock::Advance(by);
      else engine::WallClock::Set(*ParseClockInstant(text));
      return "";
    }
    case ScriptOp::Shot: {
      std::string error;
      // The view is there: StartGame refuses a script with a shot when it has none.
      if (!options_.view->Save(w[0], error)) return error.empty() ? "the picture could not be written" : error;
      fmt::print(options_.out, "{}\n", w[0]);
      return "";
    }
    case ScriptOp::Print: {
      std::string value;
      if (std::string why = Read(w, value); !why.empty()) return why;
      fmt::print(options_.out, "{} = {}\n", Joined(w), value);
      std::fflush(options_.out);
      return "";
    }
    case ScriptOp::Expect: return Expect(line);
    case ScriptOp::Let: {
      // The same test as in Check, so the subject read here is the one checked there: all between
      // "=" and the sign, or up to the end without a sign.
      const bool sum = w.size() >= 5 && (w[w.size() - 2] == "+" || w[w.size() - 2] == "-");
      std::string value;
      if (std::string why = Read({w.begin() + 2, sum ? w.end() - 2 : w.end()}, value); !why.empty()) return why;
      if (sum) {
        std::string operand = w.back();
        if (operand[0] == '$') {
          auto kept = values_.find(std::string_view(operand).substr(1));
          if (kept == values_.end()) return fmt::format("nothing was kept as \"{}\"", operand);
          operand = kept->second;
        }
        char* end = nullptr;
        // strtod leaves end at the start when it finds no number, which is the one case refused;
        // digits followed by other text count as far as they go.
        const double a = std::strtod(value.c_str(), &end);
        if (end == value.c_str()) return fmt::format("\"{}\" is not a number to add to", value);
        const double b = std::strtod(operand.c_str(), &end);
        if (end == operand.c_str()) return fmt::format("\"{}\" is not a number to add", operand);
        value = fmt::format("{}", w[w.size() - 2] == "+" ? a + b : a - b);
      }
      // Kept as text under the bare name; a second let of that name replaces it. EndGame leaves
      // values_ alone, so a value kept before a restart can be compared after it.
      values_[w[0]] = value;
      return "";
    }
    case ScriptOp::Restart:
      EndGame(true);
      return StartGame();
    case ScriptOp::Crash:
      EndGame(false);
      return StartGame();
    case ScriptOp::Ads: {
      // The next rewarded videos do these, in turn; then the player decides again.
      std::vector<Corvel::AdOutcome> outcomes;
      for (const std::string& word : w) outcomes.push_back(*Corvel::ParseAdOutcome(word));
      Corvel::Corvelkit::Instance().QueueOutcomes(outcomes);
      return "";
    }
    case ScriptOp::Deposit: {
      CurrencyAccount* account = nullptr;
      for (CurrencyAccount* a : game_->registry().FindAll<CurrencyAccount>())
        if (a->Enabled() && a->CurrencyType() && a->CurrencyType()->CurrencyName() == w[0]) account = a;
      // For Gems, an account registered as "GemsAccount" is taken ahead of what the search by
      // currency found; that search keeps the last enabled match.
      if (auto* named = game_->registry().Find<CurrencyAccount>(w[0] + "Account")) account = named;
      if (!account) return fmt::format("no account of currency \"{}\"", w[0]);
      // It is not passed to Deposit, only alive around it, so it has to stay a named local
      // declared before the call.
      CurrencyFlowReason reason("Script", "Deposit");
      account->Deposit(std::stof(w[1]));
      return "";
    }
    case ScriptOp::Unlock:
      if (!ShopInventory().Unlock(w[0])) return fmt::format("\"{}\" is no shop item, or is owned already", w[0]);
      return "";
    case ScriptOp::Wipe: {
      // The game's own data goes (as when the player clears the app's data); the store's ledger stays.
      const std::filesystem::path data = game_->dataDir();
      // The path was copied above because game_ is gone after this. The files are removed only
      // once the game has ended, so nothing it writes to them while closing outlives the wipe.
      EndGame(true);
      std::error_code ignored;
      for (const char* file : {"prefs.json", "itemdata.json"}) std::filesystem::remove(data / file, ignored);
      return StartGame();
    }
    case ScriptOp::Console: return Console(line);
    case ScriptOp::Store: {
      std::vector<StoreOutcome> outcomes;
      for (const std::string& o : w) outcomes.push_back(*ParseStoreOutcome(o));
      StoreKit::Instance().QueueOutcomes(outcomes);
      return "";
    }
  }
  return "";
}

std::string ScriptRunner::Console(const ScriptLine& line) {
#ifdef SKATELINE_SHIPPING
  (void)line;
  return "a shipped build has no debug console";
#else
  // The command line as written (quotes and all), after "console" and "refuses".
  std::string_view text = line.text;
  // Drops leading blanks and then one word. For "console refuses give 5" it runs twice and leaves
  // " give 5", with the blank in front.
  auto skipWord = [&text] {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && text.front() != ' ' && text.front() != '\t') text.remove_prefix(1);
  };
  skipWord();
  const bool refusal = line.words[0] == "refuses";
  if (refusal) skipWord();
  const engine::CommandResult r = engine::DebugConsole::Instance().Run(text);
  if (refusal) {
    if (r.ok) return fmt::format("the console took \"{}\", which it should refuse", text);
    fmt::print(options_.out, "{}\n", r.message);
  } else {
    if (!r.ok) return r.message;
    if (!r.message.empty()) fmt::print(options_.out, "{}\n", r.message);
  }
  std::fflush(options_.out);
  // What a command shows or starts settles over the frame after it, as after a tap.
  StepFrames(1);
  return "";
#endif
}

// value is written only on success; on failure it keeps what it held, and WaitUntil's closing
// message shows that.
std::string ScriptRunner::Read(const std::vector<std::string>& subject, std::string& value) {
  std::string error;
  std::optional<std::string> read = ReadSubject(*game_, subject, error);
  if (!read) return error;
  value = *read;
  return "";
}

// WhyNotPressable is asked first, to give a reason rather than a bare failure. No frame is stepped
// here, unlike after tap, so the script has to step on to see the effect.
std::string ScriptRunner::Press(const std::string& name) {
  engine::UIRoot* ui = engine::UIRoot::Main();
  if (!ui) return "there is no UI on screen yet";
  if (std::string why = WhyNotPressable(*ui, name); !why.empty()) return why;
  return ui->Press(name) ? "" : fmt::format("\"{}\" did not take the tap", name);
}

std::string ScriptRunner::Drag(float dx) {
  if (HeroBot* bot = bot_.Get(); bot && bot->enabled()) return "the bot is playing; drag after it is done";
  engine::TouchScreen& touch = engine::TouchScreen::Current();
  if (!fingerDown_) {
    // Where a thumb rests on a phone held upright.
    finger_ = {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.3f};
    touch.Press(0, finger_);
    fingerDown_ = true;
    StepFrames(1);  // a fresh touch moves nothing in its first frame
  }
  // The finger stays down between drags and dx adds up: drag 50 and then drag -20 leave it 30
  // pixels right of where it rested. The first drag takes two frames, later ones take one.
  finger_.x += dx;
  touch.Move(0, finger_);
  StepFrames(1);
  return "";
}

HeroBot* ScriptRunner::Bot(BotStyle style, std::string& error) {
  if (HeroBot* bot = bot_.Get()) {
    bot->style = style;
    bot->SetEnabled(true);
    return bot;
  }
  // The main scene loads in the background behind the splash.
  MainLevelPorts* ports = nullptr;
  // Looks before each step and gives up after 60 x 30 = 1800 frames. The assignment in the
  // condition is meant: it ends the loop as soon as the ports are found.
  for (int frame = 0; frame < 60 * 30 && !(ports = FindPorts(*game_)); ++frame) StepFrames(1);
  if (!ports) {
    error = "the main scene did not load";
    return nullptr;
  }
  // Derived from the script's seed, so the bot gets the same number on every run: seed 2 gives 2 x
  // 7919 + 1 = 15839. The arithmetic is unsigned and wraps round for big seeds.
  HeroBot* bot = AttachBot(*ports, style, static_cast<uint32_t>(options_.seed) * 7919u + 1u);
  if (!bot) error = "the main scene has no hero to play with (see the log above)";
  bot_ = engine::Ref<HeroBot>(bot);
  return bot;
}

std::string ScriptRunner::Play(BotStyle style, long frames, bool keys) {
  if (fingerDown_) {
    engine::TouchScreen::Current().Release(0);
    fingerDown_ = false;
  }
  std::string error;
  HeroBot* bot = Bot(style, error);
  if (!bot) return error;
  bot->useKeys = keys;  // its choices as the steering keys instead of a drag
  bool ended = false;
  std::string endedIn;
  // The listener writes to locals of this call, so it must be taken out before Play returns; the
  // one it replaces is put back below.
  auto previous = engine::flow::FlowGraph::SetGlobalStateListener(
      [&](const engine::flow::FlowGraph& graph, const std::string&, const std::string& to) {
        // A death ends the ride too: what follows (the revive offer) is the player's to answer.
        if (graph.Name() == "Main" && (to == "Level Complete" || to == "Run Failed" || to == "Died")) {
          ended = true;
          endedIn = to;
        }
      });
  engine::UIRoot* ui = engine::UIRoot::Main();
  const long limit = frames > 0 ? frames : kMaxPlayFrames;
  long frame = 0;
  for (; frame < limit && !ended; ++frame) {
    // From the menu, the player taps play once it takes taps.
    if (ui && WhyNotPressable(*ui, ScreenNames::kPlayButton).empty()) ui->Press(ScreenNames::kPlayButton);
    StepFrames(1);
    // The root may not have been there when play began, so it is looked for until there is one.
    if (!ui) ui = engine::UIRoot::Main();
  }
  engine::flow::FlowGraph::SetGlobalStateListener(previous);
  if (HeroBot* b = bot_.Get()) {
    b->SetEnabled(false);  // the script's own drags from here on
    b->useKeys = false;
  }
  // Running out of time is a failure only when no seconds were given; with "play idle 20",
  // reaching 20 seconds is the plan.
  if (!ended && frames == 0) return fmt::format("the level did not end in {} seconds of play", kMaxPlayFrames / 60);
  return "";
}

std::string ScriptRunner::Expect(const ScriptLine& line) {
  const auto& w = line.words;
  if (IsScreenCondition(w)) return ScreenHolds(w) ? "" : ScreenReport(w);
  bool held = false;
  std::string actual;
  if (std::string why = Holds(w, held, actual); !why.empty()) return why;
  if (held) return "";
  const size_t n = SubjectLength(w, 0);
  std::string expected = Joined(w, n + 1);
  // Shows a kept value beside its name, as in "$had (12)". With a factor, "had x 3" is no kept
  // name and the text stays as written.
  if (auto kept = values_.find(std::string_view(expected).substr(1)); expected[0] == '$' && kept != values_.end())
    expected += " (" + kept->second + ")";
  return fmt::format("{} is {}, not {} {}", Joined(w, 0, n), actual.empty() ? "empty" : actual, w[n], expected);
}

// Compares one "SUBJECT OP VALUE" and gives the outcome in held; the returned text is empty
// whenever the comparison could be made, true or false. unread is set only when the subject could
// not be read, so WaitUntil can tell that from a comparison that cannot be made. Expect leaves it
// null.
std::string ScriptRunner::Holds(const std::vector<std::string>& w, bool& held, std::string& actual, bool* unread) {
  const size_t n = SubjectLength(w, 0);
  if (std::string why = Read({w.begin(), w.begin() + static_cast<long>(n)}, actual); !why.empty()) {
    if (unread) *unread = true;
    return why;
  }
  const std::string& op = w[n];
  std::string expected = Joined(w, n + 1);
  if (expected.size() > 1 && expected[0] == '$') {
    // "$NAME x 3": a kept number times a factor.
    std::string factor;
    // With had kept as 4, "$had x 3" is cut into "$had" and "3", and the expected value becomes
    // 12.
    if (size_t times = expected.find(" x "); times != std::string::npos) {
      factor = expected.substr(times + 3);
      expected.resize(times);
    }
    auto value = values_.find(std::string_view(expected).substr(1));
    if (value == values_.end()) return fmt::format("nothing was kept as \"{}\" (let {} = ...)", expected, expected.substr(1));
    expected = value->second;
    if (!factor.empty()) {
      char* endKept = nullptr;
      char* endFactor = nullptr;
      const double kept = std::strtod(expected.c_str(), &endKept);
      const double by = std::strtod(factor.c_str(), &endFactor);
      // Both texts have to be numbers to their last character. Empty ones are tested apart, as
      // strtod is at their end without having found anything.
      if (*endKept != '\0' || *endFactor != '\0' || expected.empty() || factor.empty())
        return fmt::format("\"{}\" x \"{}\" is no product of numbers", expected, factor);
      expected = fmt::format("{}", kept * by);
    }
  }
  std::optional<bool> result = Compare(actual, op, expected);
  if (!result) return fmt::format("{} is \"{}\", and {} compares numbers only", Joined(w, 0, n), actual, op);
  held = *result;
  return "";
}

std::string ScriptRunner::WaitUntil(const ScriptLine& line) {
  const std::vector<std::string> condition(line.words.begin() + 1, line.words.end());
  if (IsScreenCondition(condition)) {
    // The look comes before the step, so a condition that already holds costs no frame.
    for (int frame = 0; frame <= kMaxWaitFrames; ++frame) {
      if (ScreenHolds(condition)) return "";
      StepFrames(1);
    }
    return fmt::format("after {} seconds, {}", kMaxWaitFrames / 60, ScreenReport(condition));
  }
  bool held = false;
  std::string actual;
  for (int frame = 0; frame <= kMaxWaitFrames; ++frame) {
    bool unread = false;
    if (std::string why = Holds(condition, held, actual, &unread); !why.empty()) {
      // What is not on screen yet may come; a comparison that can never be made fails at once.
      if (!unread) return why;
    } else if (held) {
      return "";
    }
    StepFrames(1);
  }
  // If the subject was never read, actual is still empty and the message says so; otherwise it
  // shows the last value read.
  const size_t n = SubjectLength(condition, 0);
  return fmt::format("{} did not become {} {} in {} seconds (it is {})", Joined(condition, 0, n), condition[n],
                     Joined(condition, n + 1), kMaxWaitFrames / 60, actual.empty() ? "empty" : actual);
}

}  // namespace Orvn

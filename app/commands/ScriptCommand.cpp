// `skateline script FILE [--seed BASE]`: plays the real game headless from a script, one
// command a line ("#" starts a comment). A failed expectation or a bad line exits with 1
// and names the line. The grammar is in the command's --help and in the README.
#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "app/ScratchDataDir.h"
#include "engine/core/FileText.h"
#include "front/app/FrontApp.h"
#include "game/script/ScriptLine.h"
#include "game/script/ScriptRunner.h"

namespace {

// The help footer, built from raw literals that the compiler joins, so line breaks and spacing
// print as typed. Defining SKATELINE_SHIPPING leaves the two console entries out of the middle.
// The text only describes the commands: ParseScript does the reading, so a changed command needs
// its entry here changed too.
constexpr const char* kGrammar = R"(Commands, one a line:
  frames N                 step N frames of 1/60 s
  wait SECONDS             step that many seconds of frames
  wait until SUBJECT OP VALUE | wait until [not] screen NAME   step until it holds (a minute at most)
  press NAME               tap a button or toggle by name (it must be on a showing screen)
  drag DX                  put a finger down (if it is not) and move it DX pixels (+ right)
  release                  lift the finger
  play [skilled|idle|random] [SECONDS]  the bot rides the current level (pressing Play on
                           the menu) to its end or the hero's death, or for SECONDS
  clock +1d | -2h | +30m | +90s | 2027-02-14T19:59:00   move the game clock (local time)
  shot FILE.png            a picture of the game now
  print SUBJECT            print a value: NAME (a shared variable) or a subject below
  expect SUBJECT OP VALUE  fail unless it holds; OP is = != < <= > >=; VALUE may be $NAME
  expect [not] screen NAME fail unless the screen is (not) showing
  let NAME = SUBJECT       keep a value for later expects as $NAME
  restart                  quit the game (saving as on quitting) and start it again
  crash                    drop the game as a kill would (nothing more saved), start again
  wipe                     quit, delete the game's data (not the store's ledger), start again
  store ok|fail|cancel|late|offline ...   what the next store requests do, in order
)"
#ifndef SKATELINE_SHIPPING
    R"(  console LINE             run a debug console line (see the README); fails the script
                           when the console refuses it or the command breaks
  console refuses LINE     fail unless the console refuses that line
)"
#endif
    R"(  ads watch|close|fail|none|late ...      what the next rewarded videos do, in order
Subjects: screen, balances, balance CURRENCY, var NAME, pref KEY, item KEY FIELD,
  label NAME, skates (0 closed to 1 spread), sound (on/off), state (main flow), clock,
  banner (shown/hidden), owned (the store's ledger)
A kept VALUE may be scaled: expect var X = $K x 3)";

// The game drawn offscreen for `shot`, one view per boot.
class OffscreenView final : public Orvn::IScriptView {
 public:
  // Fills error only on failure. Opening again without Close builds the new view before the
  // assignment destroys the old one.
  bool Open(engine::Runtime& runtime, std::string& error) override {
    view_ = app::OpenOffscreenView("script", runtime, 540, 960);
    if (!view_) error = "no offscreen view could be opened for pictures (see above)";
    return view_ != nullptr;
  }
  void Close() override { view_.reset(); }
  // With no open view the test stops before SaveShot, and the caller gets the same error as for a
  // failed write. On success error is left as it was.
  bool Save(const std::string& path, std::string& error) override {
    if (view_ && view_->SaveShot(path)) return true;
    error = fmt::format("the picture \"{}\" could not be written", path);
    return false;
  }

 private:
  // Null until Open succeeds, and again after Close.
  std::unique_ptr<front::FrontApp> view_;
};

struct ScriptOptions {
  std::string file;
  int seed = 0;
};

// Reads and parses the whole script before booting, so an unreadable file or a line that does not
// parse ends the command without starting a game.
int RunScript(const ScriptOptions& o) {
  const engine::FileText::Result text = engine::FileText::Read(o.file);
  // Either sign counts as unreadable. When there is no error text, the message simply ends after
  // the quoted name.
  if (!text.exists || !text.error.empty()) {
    fmt::print(stderr, "script: cannot read \"{}\"{}\n", o.file, text.error.empty() ? "" : ": " + text.error);
    return app::kExitBadInput;
  }
  // Declared outside the try because Run needs the lines after it.
  std::vector<Orvn::ScriptLine> lines;
  try {
    lines = Orvn::ParseScript(text.contents);
  } catch (const Orvn::ScriptError& e) {
    fmt::print(stderr, "{}:{}: {}: {}\n", o.file, e.Line(), e.Text(), e.what());
    return 1;
  }
  app::WorkBegins();
  app::ScratchDataDir data;  // a script without --data-dir never touches the player's saved game
  // Every boot of the script gets this same folder, so a restart finds what the game saved there
  // before.
  const std::filesystem::path folder = data.Path();
  // Declared before runner, as bootFailed is: runner holds this address and a lambda that refers
  // to bootFailed, and locals are destroyed in reverse order, so both outlive it.
  OffscreenView view;
  bool bootFailed = false;  // at the start, or at a restart (the reason is on stderr)
  Orvn::ScriptRunner runner({.name = o.file,
                             .boot =
                                 [folder, &bootFailed] {
                                   std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("script", folder);
                                   // The |= keeps a failure on record: one null boot leaves the
                                   // flag true even if a later boot succeeds.
                                   bootFailed |= !boot;
                                   return boot;
                                 },
                             .seed = o.seed,
                             .view = &view});
  const int code = runner.Run(lines);
  // A failed boot outranks whatever code the runner returned.
  return bootFailed ? app::BootFailure() : code;
}

app::CommandRegistry::Add scriptCommand("script", [](CLI::App& root) {
  // Static because the options write into its fields and the callback reads it after this lambda
  // has returned.
  static ScriptOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("script", "Play the real game headless from a script of commands");
  cmd->footer(kGrammar);
  cmd->add_option("FILE", o.file, "The script to run")->required();
  cmd->add_option("--seed", o.seed, "Base seed of the levels");
  // RunScript returns before ExitAfterSaves is entered, so the runner, the view and the scratch
  // folder object are already destroyed by then.
  cmd->callback([] { app::ExitCode() = app::ExitAfterSaves("script", RunScript(o)); });
});

}  // namespace

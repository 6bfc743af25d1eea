// `skateline record --from A --to B [--bot ...] [--seed S] [--out FILE.json]`: plays the levels
// headless as sim does, with the design aids on the hero: the segment timer (seconds per
// segment ridden) and the level recorder (a record per level in tables of its own). Writes one
// record per level (type, gems offered, features, modules, seconds, and every segment ridden
// with its kind and seconds), the seconds per segment kind, and the last seconds of each
// template. The records go to their own file (stdout without --out), never to the saved game.
//
// `skateline record --templates --out DIR [--size WxH]`: shows every segment template of the
// catalogue in turn, renders each offscreen to DIR/<template>.png, and lays them all out on
// DIR/contact-sheet.png.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "app/ContactSheet.h"
#include "app/GameBoot.h"
#include "app/OutputFile.h"
#include "app/PlayOptions.h"
#include "app/ScratchDataDir.h"
#include "app/SimRow.h"
#include "engine/core/Log.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/math/Math.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "game/hero/core/CharacterCore.h"
#include "game/level/LevelDataRecorder.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelSegmentCore.h"
#include "game/level/SegmentCatalogue.h"
#include "game/level/SegmentIterator.h"
#include "game/level/SegmentTimeRecorder.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/scenes/HeadlessRun.h"

namespace {

using ordered_json = nlohmann::ordered_json;

struct RecordOptions {
  app::PlayOptions play;
  std::string out;
  bool rows = false;  // one level object a line (what workers hand back)
  bool templates = false;
  std::string size = "640x480";
};

double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// One level as played: its record from the level recorder's tables, how it ended, and every
// segment timed on the way.
ordered_json LevelRow(const Orvn::LevelRunResult& r, const engine::ItemDataTables& tables,
                      const ordered_json& segments) {
  const std::string key = LevelDataRecorder::RecordKey(r.level - 1);
  ordered_json row;
  row["level"] = r.level;
  row["key"] = key;
  row["LevelType"] = tables.GetString(key, "LevelType");
  row["GemsSourced"] = tables.GetInt(key, "GemsSourced");
  for (const auto& [field, feature] : LevelDataRecorder::FeatureFields()) row[field] = tables.GetString(key, field);
  for (size_t n = 1; tables.HasField(key, LevelDataRecorder::ModuleField(n)); ++n)
    row[LevelDataRecorder::ModuleField(n)] = tables.GetString(key, LevelDataRecorder::ModuleField(n));
  row["LevelLength"] = tables.GetString(key, "LevelLength");
  row["outcome"] = r.outcome == Orvn::LevelOutcome::Complete ? "complete" : "failed";
  double seconds = 0.0;
  for (const auto& s : segments) seconds += s["seconds"].get<double>();
  row["seconds"] = Round3(seconds);
  row["segments"] = segments;
  // The level's row as sim prints it, for the balance report.
  row["sim"] = ordered_json::parse(app::SimRowJson(r));
  return row;
}

// The whole file: the levels, the seconds per kind over them, and each template's last seconds.
ordered_json Summary(const std::vector<ordered_json>& levels) {
  std::map<std::string, std::pair<int, double>> kinds;
  std::map<std::string, double> templates;
  for (const ordered_json& level : levels)
    for (const auto& s : level["segments"]) {
      auto& k = kinds[s["kind"].get<std::string>()];
      ++k.first;
      k.second += s["seconds"].get<double>();
      templates[s["template"].get<std::string>()] = s["seconds"].get<double>();  // the last ride, as the timer keeps it
    }
  ordered_json out;
  out["levels"] = levels;
  ordered_json perKind = ordered_json::object();
  for (const auto& [name, k] : kinds)
    perKind[name] = {{"segments", k.first}, {"seconds", Round3(k.second)}, {"mean", Round3(k.second / k.first)}};
  out["kinds"] = perKind;
  ordered_json perTemplate = ordered_json::array();
  for (const auto& [name, seconds] : templates)
    perTemplate.push_back({{"SegmentName", name}, {"SegmentLengthSeconds", Round3(seconds)}});
  out["templates"] = perTemplate;
  return out;
}

int WriteOut(const RecordOptions& o, const std::vector<ordered_json>& levels) {
  const std::string text = Summary(levels).dump(1) + "\n";
  if (o.out.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  std::string error;
  if (!engine::AtomicFile::Write(o.out, text, error)) {
    fmt::print(stderr, "record: could not write \"{}\": {}\n", o.out, error);
    return 1;
  }
  fmt::print(stderr, "record: {} levels written to {}\n", levels.size(), o.out);
  return 0;
}

LevelLoader* FindLoader(Orvn::GameBootstrap& boot) {
  for (auto& scene : boot.runtime().scenes())
    if (auto* loader = scene->FindObjectOfType<LevelLoader>()) return loader;
  return nullptr;
}

// Plays the selection here with the design aids on the hero; each level's row goes to `onRow`.
int PlayRecordHere(const RecordOptions& o, Orvn::HeadlessRunOptions options, app::ProgressBar& bar,
             const std::function<void(ordered_json)>& onRow) {
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("record", data);
  if (!boot) return app::BootFailure();
  // The records' own tables: never the player's, never saved.
  engine::ItemDataTables records;
  records.InitFromText("{}", "level records", {});
  SegmentDataCollection times;
  times.SetName("SegmentData");
  engine::Ref<SegmentTimeRecorder> timer;
  engine::Ref<LevelDataRecorder> recorder;
  ordered_json segments = ordered_json::array();

  Orvn::HeadlessRun run(*boot, options);
  run.onLevel = [&](const Orvn::LevelRunResult& r) {
    if (timer) timer->SetEnabled(false);  // the segment the hero ends on is not ridden through
    if (LevelDataRecorder* r = recorder.Get())
      if (LevelLoader* loader = FindLoader(*boot)) r->OnLevelLoaded(*loader);  // with this ride's seconds
    onRow(LevelRow(r, records, segments));
    segments = ordered_json::array();
    bar.Advance();
  };
  bar.TakeLog();  // the game's log lines go above the bar, not through it
  while (run.Step()) {
    if (!timer && run.Hero() && run.Hero()->ProjectedPlayer()) {
      engine::GameObject& hero = run.Hero()->gameObject();
      LevelDataRecorder& levels = hero.AddComponent<LevelDataRecorder>();
      levels.segmentDataCollection = &times;
      levels.tables = &records;
      recorder = &levels;
      SegmentTimeRecorder& segmentTimer = hero.AddComponent<SegmentTimeRecorder>();
      segmentTimer.segmentDataCollection = &times;
      segmentTimer.tracker = run.Hero()->ProjectedPlayer();
      timer = &segmentTimer;
      timer->onSegmentTimed = [&segments](const engine::LevelSegment& segment, double seconds) {
        segments.push_back({{"template", Orvn::HeadlessRun::TemplateName(&segment)},
                            {"kind", Orvn::HeadlessRun::SegmentName(&segment)},
                            {"seconds", Round3(seconds)}});
      };
      timer->SetEnabled(false);
    }
    // Timed from the first moment of the ride to its end, as a player rides it.
    if (timer && timer->enabled() != run.IsPlaying()) timer->SetEnabled(run.IsPlaying());
  }
  const auto say = [&bar](const std::string& line) { bar.Print(line); };
  if (run.Error().empty()) return app::ExitAfterSaves("record", 0, say);
  bar.Print(fmt::format("record: {}", run.Error()));
  return app::ExitAfterSaves("record", 1, say);
}

int PlayRecordLevels(const RecordOptions& o) {
  app::LevelSelection levels;
  Orvn::BotStyle style{};
  app::ProgressBar::When when{};
  int jobs = 1;
  if (!o.play.Check("record", levels, style, when, jobs)) return 2;
  if (!o.out.empty())
    if (const std::string why = app::WhyNotWritable(o.out); !why.empty()) {
      fmt::print(stderr, "record: cannot write --out \"{}\": {}\n", o.out, why);
      return 2;
    }
  app::WorkBegins();
  const long count = levels.Count();
  app::ProgressBar bar(count, when);
  std::vector<ordered_json> rows;
  int code = 0;
  if (count == 0) {
  } else if (jobs == 1) {
    code = PlayRecordHere(o,
                    {.from = levels.first, .to = levels.last, .step = levels.step, .seed = o.play.seed, .bot = style,
                     .watchRevives = o.play.revive == "watch", .presentation = false},
                    bar, [&](ordered_json row) {
                      if (o.rows) {
                        fmt::print("{}\n", row.dump());
                        std::fflush(stdout);
                      } else {
                        rows.push_back(std::move(row));
                      }
                    });
  } else {
    app::SimWorkers workers(levels, jobs,
                            {"--seed", std::to_string(o.play.seed), "--bot", o.play.bot, "--revive", o.play.revive, "--rows"},
                            "record");
    bool broken = false;
    workers.onRow = [&](std::string_view line) {
      if (o.rows) {
        std::fwrite(line.data(), 1, line.size(), stdout);
      } else {
        try {
          rows.push_back(ordered_json::parse(line));
        } catch (const nlohmann::json::exception& e) {
          bar.Print(fmt::format("record: a worker wrote a row that is not JSON: {}", e.what()));
          broken = true;
        }
      }
      bar.Advance();
    };
    if (bar.IsOn()) workers.onError = [&bar](std::string_view line) { bar.Print(line); };
    code = workers.Run();
    if (broken) code = 1;
  }
  if (o.rows) return code;
  const int written = WriteOut(o, rows);
  return code ? code : written;
}

// --- templates -----------------------------------------------------------------------------

// Puts the camera above and behind the segment, so its whole path is in view.
void Frame(engine::Camera& camera, engine::GameObject& preview) {
  using namespace engine;
  Vector3 low{1e9f}, high{-1e9f};
  const auto* segment = preview.GetComponent<LevelSegmentCore>();
  SplinePath* path = segment ? segment->SegmentPath() : nullptr;
  for (int i = 0; i <= 40; ++i) {
    const Vector3 p = path ? path->EvaluatePosition(i / 40.0) : preview.transform().position();
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const Vector3 centre = (low + high) * 0.5f;
  const float size = std::max(8.0f, glm::length(high - low));
  const Vector3 eye = centre + Vector3{size * 0.55f, size * 0.6f, -size * 0.55f};
  camera.transform().SetPositionAndRotation(eye, LookRotation(centre - eye));
}

int ShootTemplates(const RecordOptions& o) {
  int w = 0, h = 0;
  if (std::sscanf(o.size.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 4096 || h > 4096) {
    fmt::print(stderr, "record: --size must look like 640x480 (each side 64 to 4096), not \"{}\"\n", o.size);
    return 2;
  }
  if (o.out.empty()) {
    fmt::print(stderr, "record: --templates needs --out DIR, the folder for the pictures\n");
    return 2;
  }
  app::WorkBegins();  // the folder is made from here on
  std::error_code ec;
  std::filesystem::create_directories(o.out, ec);
  if (!std::filesystem::is_directory(o.out)) {
    fmt::print(stderr, "record: cannot make the folder --out \"{}\"{}\n", o.out, ec ? ": " + ec.message() : "");
    return 2;
  }
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("record", data);
  if (!boot) return app::BootFailure();
  std::unique_ptr<SegmentCatalogue> catalogue = SegmentCatalogue::Load(boot->contentDir() / "catalogue");
  Orvn::GameSegmentTemplates templates(boot->contentDir(), boot->registry());
  std::unique_ptr<front::FrontApp> view = app::OpenOffscreenView("record", boot->runtime(), w, h);
  if (!view) return 1;

  using namespace engine;
  ShaderGlobals::SetColor("_SkyColor", {0.78f, 0.86f, 0.95f, 1});
  ShaderGlobals::SetFloat("_FogStart", 1000.0f);
  ShaderGlobals::SetFloat("_FogEnd", 2000.0f);
  Scene& scene = boot->runtime().CreateScene("SegmentPreview");
  GameObject& cameraObject = scene.CreateObject("Preview Camera");
  cameraObject.SetTag("MainCamera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 40.0f;
  GameObject& stage = scene.CreateObject("Segment Stage");
  SegmentIterator& iterator = stage.AddComponent<SegmentIterator>();
  iterator.segmentCollection = &catalogue->Segments();
  iterator.templates = &templates;
  iterator.folderPath = o.out;
  iterator.onShown = [&camera](GameObject& preview) { Frame(camera, preview); };
  boot->runtime().Step(1.0f / 60.0f);  // its first frame shows the first template
  iterator.ScreenshotAll();
  size_t total = 0;
  for (const UnlockableSegmentAsset* kind : catalogue->Segments()) total += kind ? kind->segmentRepresentations.size() : 0;
  const long frames = static_cast<long>(total) * 60 + 120;
  for (long f = 0; f < frames && iterator.IsCapturing(); ++f) boot->runtime().Step(1.0f / 60.0f);
  for (const std::string& path : iterator.Written()) fmt::print("{}\n", path);
  if (iterator.IsCapturing()) {
    fmt::print(stderr, "record: the capture did not finish\n");
    return 1;
  }
  const std::string sheet = (std::filesystem::path(o.out) / "contact-sheet.png").string();
  if (std::string error; !app::WriteContactSheet(iterator.Written(), sheet, error)) {
    fmt::print(stderr, "record: no contact sheet: {}\n", error);
    return 1;
  }
  fmt::print("{}\n", sheet);
  if (!iterator.Failed().empty()) {
    std::string names;
    for (const std::string& n : iterator.Failed()) names += (names.empty() ? "" : ", ") + n;
    fmt::print(stderr, "record: no picture was made of {} (the lines above say why)\n", names);
    return 1;
  }
  return 0;
}

int RunRecord(const RecordOptions& o) {
  if (o.templates) {
    if (o.play.from != 0 || o.play.to != 0) {
      fmt::print(stderr, "record: --templates walks the catalogue; it takes no --from or --to\n");
      return 2;
    }
    return ShootTemplates(o);
  }
  if (o.play.from == 0 && o.play.to == 0) {
    fmt::print(stderr, "record: give --from A --to B to record levels, or --templates --out DIR\n");
    return 2;
  }
  return PlayRecordLevels(o);
}

app::CommandRegistry::Add recordCommand("record", [](CLI::App& root) {
  static RecordOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("record", "Record what levels hold and how long each segment takes, or picture every segment template");
  o.play.Add(*cmd, true);
  cmd->add_option("--out", o.out, "The JSON file of the records (default: stdout); with --templates, the folder of the pictures");
  cmd->add_flag("--templates", o.templates, "Picture every segment template of the catalogue, and a contact sheet of them all");
  cmd->add_option("--size", o.size, "With --templates: picture size in pixels, WIDTHxHEIGHT");
  cmd->add_flag("--rows", o.rows, "One level's record a line, as it is played (what worker processes hand back)");
  cmd->callback([] { app::ExitCode() = RunRecord(o); });
});

}  // namespace

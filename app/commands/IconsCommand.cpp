// `skateline icons`: makes the shop's skate icons, with no window or display.
//   icons --out DIR [--size WxH] [--labels]
// Builds a small stage, shows every shop item of category RollerSkates on it in
// table order and writes DIR/<item key>.png for each (the folder is made when missing).
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "app/ScratchDataDir.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "front/app/FrontApp.h"
#include "game/hero/look/RollerSkateIconUpdater.h"
#include "game/scenes/GameBootstrap.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string out;
  std::string size = "256x256";
  bool labels = false;
};

// Empty when `folder` can take the icons (made when missing), else what is wrong with it.
std::string PrepareFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status)) return fmt::format("--out \"{}\" is not a folder", folder.string());
  } else if (!fs::create_directories(folder, ec) && ec) {
    return fmt::format("cannot make the folder \"{}\": {}", folder.string(), ec.message());
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return fmt::format("cannot write in the folder \"{}\": {}", folder.string(), std::strerror(errno));
  return {};
}

// The stage: the skate at the origin, seen from the front right and a little above.
void BuildStage(engine::Scene& scene, Orvn::RollerSkateIconUpdater*& updater, bool labels) {
  using namespace engine;
  ShaderGlobals::SetColor("_SkyColor", {0.93f, 0.94f, 0.96f, 1});
  ShaderGlobals::SetFloat("_FogStart", 1000.0f);
  ShaderGlobals::SetFloat("_FogEnd", 2000.0f);
  const Vector3 target{0.0f, 0.28f, -0.05f};
  GameObject& camera = scene.CreateObject("Icon Camera");
  camera.SetTag("MainCamera");
  Camera& c = camera.AddComponent<Camera>();
  c.fieldOfView = 30.0f;
  c.nearClipPlane = 0.05f;
  const Vector3 eye = target + Vector3(1.45f, 0.95f, 1.25f) * 1.45f;
  camera.transform().SetPositionAndRotation(eye, LookRotation(target - eye));

  GameObject& stage = scene.CreateObject("Stage");
  GameObject& name = scene.CreateObject("Skate Name");
  name.transform().SetPosition({0.3f, -0.12f, 0.3f});  // below the wheels, in front of the skate
  Label& label = name.AddComponent<Label>();
  label.color = {0.15f, 0.16f, 0.2f, 1};
  WorldText& text = name.AddComponent<WorldText>();
  text.lineHeight = 0.085f;
  text.anchor = WorldTextAnchor::Middle;
  text.shadowColor.a = 0.0f;
  text.SetEnabled(labels);

  updater = &stage.AddComponent<Orvn::RollerSkateIconUpdater>();
  updater->skateNameLabel = &label;
}

int Run(const Options& o) {
  int w = 0, h = 0;
  if (std::sscanf(o.size.c_str(), "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
    fmt::print(stderr, "icons: --size must look like 256x256 (each side 16 to 8192), not \"{}\"\n", o.size);
    return 2;
  }
  if (std::string problem = PrepareFolder(o.out); !problem.empty()) {
    fmt::print(stderr, "icons: {}\n", problem);
    return 2;
  }
  app::ScratchDataDir data;  // making icons never changes the saved game
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("icons", data.Path());
  if (!boot) return app::BootFailure();
  std::unique_ptr<front::FrontApp> view = app::OpenOffscreenView("icons", boot->runtime(), w, h);
  if (!view) return 1;

  Orvn::RollerSkateIconUpdater* updater = nullptr;
  BuildStage(boot->runtime().CreateScene("SkateIcons"), updater, o.labels);
  updater->gdeFile = boot->contentDir() / "gde_data.json";
  updater->looks = &boot->registry();
  updater->folderPath = o.out;
  boot->runtime().Step(1.0f / 60.0f);  // its first frame: the tables are read and the first skate shown
  if (updater->skates.empty()) {
    fmt::print(stderr, "icons: {} holds no shop items of category RollerSkates\n", updater->gdeFile.string());
    return 1;
  }

  updater->ScreenshotAll();
  const int frames = static_cast<int>(updater->skates.size()) * 60 + 120;  // 0.6 s an item, and to spare
  for (int frame = 0; frame < frames && updater->IsCapturing(); ++frame) boot->runtime().Step(1.0f / 60.0f);
  for (const std::string& path : updater->Written()) fmt::print("{}\n", path);
  if (updater->IsCapturing()) {
    fmt::print(stderr, "icons: the capture did not finish\n");
    return 1;
  }
  if (!updater->Failed().empty()) {
    std::string keys;
    for (const std::string& k : updater->Failed()) keys += (keys.empty() ? "" : ", ") + k;
    fmt::print(stderr, "icons: no icon was made for {} (the lines above say why)\n", keys);
    return 1;
  }
  return 0;
}

app::CommandRegistry::Add reg("icons", [](CLI::App& root) {
  static Options o;
  auto* cmd = root.add_subcommand("icons", "Make the shop's skate icons as PNG files, with no window");
  cmd->add_option("--out", o.out, "The folder to write <item key>.png into (made when missing)")->required();
  cmd->add_option("--size", o.size, "Icon size in pixels, WIDTHxHEIGHT");
  cmd->add_flag("--labels", o.labels, "Write each item's key under its skate");
  cmd->callback([] { app::ExitCode() = Run(o); });
});

}  // namespace

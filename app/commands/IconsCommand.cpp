// `skateline icons`: makes the shop's item icons, with no window or display.
//   icons --out DIR [--size WxH] [--labels] [--only characters|skates]
// Builds a small stage, shows every shop item on it in table order, skates first and then
// characters (each framed for its size), and writes DIR/<item key>.png for each (the
// folder is made when missing).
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
using Orvn::ShopItemCategory;

struct IconsOptions {
  std::string out;
  std::string size = "256x256";
  std::string only;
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

// How one category is framed: what the camera looks at, from how far, and where the label goes.
struct Framing {
  ShopItemCategory category;
  engine::Vector3 target;
  engine::Vector3 from;  // the camera's direction from the target
  float distance;
  engine::Vector3 labelAt;
  float labelHeight;
};
constexpr Framing kSkates{ShopItemCategory::RollerSkates, {0.0f, 0.28f, -0.05f}, {1.45f, 0.95f, 1.25f}, 1.45f, {0.3f, -0.12f, 0.3f}, 0.085f};
constexpr Framing kCharacters{ShopItemCategory::Character, {0.0f, 2.3f, 0.0f}, {0.9f, 0.6f, 1.9f}, 3.5f, {0.4f, 0.35f, 0.9f}, 0.18f};

// The stage: the item at the origin, seen from the front and a little above.
struct Stage {
  engine::GameObject* camera = nullptr;
  engine::GameObject* label = nullptr;
  engine::WorldText* text = nullptr;
  Orvn::RollerSkateIconUpdater* updater = nullptr;

  void Frame(const Framing& f) {
    using namespace engine;
    const Vector3 eye = f.target + f.from * f.distance;
    camera->transform().SetPositionAndRotation(eye, LookRotation(f.target - eye));
    label->transform().SetPosition(f.labelAt);
    text->lineHeight = f.labelHeight;
    updater->category = f.category;
  }
};

Stage BuildStage(engine::Scene& scene, bool labels) {
  using namespace engine;
  ShaderGlobals::SetColor("_SkyColor", {0.93f, 0.94f, 0.96f, 1});
  ShaderGlobals::SetFloat("_FogStart", 1000.0f);
  ShaderGlobals::SetFloat("_FogEnd", 2000.0f);
  Stage s;
  s.camera = &scene.CreateObject("Icon Camera");
  s.camera->SetTag("MainCamera");
  Camera& c = s.camera->AddComponent<Camera>();
  c.fieldOfView = 30.0f;
  c.nearClipPlane = 0.05f;

  GameObject& stage = scene.CreateObject("Stage");
  s.label = &scene.CreateObject("Item Name");
  Label& label = s.label->AddComponent<Label>();
  label.color = {0.15f, 0.16f, 0.2f, 1};
  s.text = &s.label->AddComponent<WorldText>();
  s.text->anchor = WorldTextAnchor::Middle;
  s.text->shadowColor.a = 0.0f;
  s.text->SetEnabled(labels);

  s.updater = &stage.AddComponent<Orvn::RollerSkateIconUpdater>();
  s.updater->skateNameLabel = &label;
  return s;
}

// Shoots every item of the framed category; false (with a message) when one got no icon.
bool Shoot(Stage& stage, const Framing& framing, engine::Runtime& runtime) {
  Orvn::RollerSkateIconUpdater& updater = *stage.updater;
  stage.Frame(framing);
  updater.Initialize();
  runtime.Step(1.0f / 60.0f);  // the look shown before is gone
  const char* kind = framing.category == ShopItemCategory::Character ? "Character" : "RollerSkates";
  if (updater.skates.empty()) {
    fmt::print(stderr, "icons: {} holds no shop items of category {}\n", updater.gdeFile.string(), kind);
    return false;
  }
  updater.ScreenshotAll();
  const int frames = static_cast<int>(updater.skates.size()) * 60 + 120;  // 0.6 s an item, and to spare
  for (int frame = 0; frame < frames && updater.IsCapturing(); ++frame) runtime.Step(1.0f / 60.0f);
  for (const std::string& path : updater.Written()) fmt::print("{}\n", path);
  if (updater.IsCapturing()) {
    fmt::print(stderr, "icons: the capture did not finish\n");
    return false;
  }
  if (!updater.Failed().empty()) {
    std::string keys;
    for (const std::string& k : updater.Failed()) keys += (keys.empty() ? "" : ", ") + k;
    fmt::print(stderr, "icons: no icon was made for {} (the lines above say why)\n", keys);
    return false;
  }
  return true;
}

int RunIcons(const IconsOptions& o) {
  int w = 0, h = 0;
  if (std::sscanf(o.size.c_str(), "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
    fmt::print(stderr, "icons: --size must look like 256x256 (each side 16 to 8192), not \"{}\"\n", o.size);
    return 2;
  }
  if (!o.only.empty() && o.only != "characters" && o.only != "skates") {
    fmt::print(stderr, "icons: --only takes characters or skates, not \"{}\"\n", o.only);
    return 2;
  }
  app::WorkBegins();  // the folder is made from here on
  if (std::string problem = PrepareFolder(o.out); !problem.empty()) {
    fmt::print(stderr, "icons: {}\n", problem);
    return 2;
  }
  app::ScratchDataDir data;  // making icons never changes the saved game
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("icons", data);
  if (!boot) return app::BootFailure();
  std::unique_ptr<front::FrontApp> view = app::OpenOffscreenView("icons", boot->runtime(), w, h);
  if (!view) return 1;

  Stage stage = BuildStage(boot->runtime().CreateScene("ItemIcons"), o.labels);
  stage.updater->gdeFile = boot->contentDir() / "gde_data.json";
  stage.updater->looks = &boot->registry();
  stage.updater->folderPath = o.out;
  stage.Frame(o.only == "characters" ? kCharacters : kSkates);
  boot->runtime().Step(1.0f / 60.0f);  // its first frame: the tables are read and the first item shown

  bool ok = true;
  if (o.only != "characters") ok = Shoot(stage, kSkates, boot->runtime()) && ok;
  if (o.only != "skates") ok = Shoot(stage, kCharacters, boot->runtime()) && ok;
  return ok ? 0 : 1;
}

app::CommandRegistry::Add iconsCommand("icons", [](CLI::App& root) {
  static IconsOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("icons", "Make the shop's item icons (skates and characters) as PNG files, with no window");
  cmd->add_option("--out", o.out, "The folder to write <item key>.png into (made when missing)")->required();
  cmd->add_option("--size", o.size, "Icon size in pixels, WIDTHxHEIGHT");
  cmd->add_option("--only", o.only, "Only the characters, or only the skates");
  cmd->add_flag("--labels", o.labels, "Write each item's key under it");
  cmd->callback([] { app::ExitCode() = RunIcons(o); });
});

}  // namespace

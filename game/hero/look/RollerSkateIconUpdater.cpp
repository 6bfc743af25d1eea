/*
 * Loads the shop items of one category, shows their looks one at a time as a child of this object,
 * and captures the screen for each. Initialize must have filled the item list before stepping or
 * capturing does anything. The batch runs as a coroutine that waits around each capture, sorting
 * results into written paths and failed keys.
 */
#include "game/hero/look/RollerSkateIconUpdater.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"

namespace Orvn {
namespace {

// A key becomes a file name in the output folder; one that could climb out of it or
// into a sub-folder is refused.
bool IsPlainFileName(const std::string& key) {
  // Both slash kinds are refused on every platform, as is an embedded null character, which would
  // cut the path short.
  return !key.empty() && key != "." && key != ".." && key.find_first_of("/\\") == std::string::npos &&
         key.find('\0') == std::string::npos;
}

}  // namespace

void RollerSkateIconUpdater::Initialize() {
  skates.clear();
  tables_ = std::make_unique<engine::ItemDataTables>();
  try {
    tables_->Init(gdeFile, {});
  } catch (const engine::ItemDataError& e) {
    // After a load error the list stays empty, so Next returns at once and a batch has nothing to
    // capture.
    engine::Log::Error(engine::Log::Line(TypeName(), e.what()));
    return;
  }
  for (const std::string& key : tables_->KeysOfSchema(GDEShopItemData::kSchema)) {
    GDEShopItemData item(key, *tables_);
    if (GDEShopItemExtensions::Category(item) == category) skates.push_back(std::move(item));
  }
  if (skates.empty()) {
    engine::Log::Warning(engine::Log::Line(
        TypeName(), fmt::format("{} has no shop items of category {}", gdeFile.string(), static_cast<int>(category))));
    return;
  }
  currentSkateIndex = 0;
  Show(skates.front());
  LabelWithInstanceName();
}

void RollerSkateIconUpdater::Next() {
  if (skates.empty()) return;
  const int n = static_cast<int>(skates.size());
  // Adding n before the second remainder keeps the index in range even if it was set negative:
  // with three items, 2 steps to 0 and -5 steps to 2.
  currentSkateIndex = ((currentSkateIndex + 1) % n + n) % n;
  Show(skates[static_cast<size_t>(currentSkateIndex)]);
  LabelWithInstanceName();
}

void RollerSkateIconUpdater::ScreenshotAll() {
  // A second request during a batch is ignored, so the result lists are not cleared under the
  // running one.
  if (capturing_) return;
  written_.clear();
  failed_.clear();
  capturing_ = true;
  StartRoutine(ScreenshotAllIE());
}

engine::Routine RollerSkateIconUpdater::ScreenshotAllIE() {
  for (size_t i = 0; i < skates.size(); ++i) {
    // The key is copied, so it stays valid across the waits below.
    const std::string key = skates[i].key();
    if (!IsPlainFileName(key)) {
      engine::Log::Error(engine::Log::Line(TypeName(), "\"" + key + "\" cannot be a file name; it gets no icon"));
      failed_.push_back(key);
      continue;
    }
    if (!Show(skates[i])) {
      failed_.push_back(key);
      continue;
    }
    // Replaces the label with the item's key, the same text that names the file.
    SetLabel(key);
    co_await engine::WaitSeconds(kSettleSeconds);
    if (!Capture(folderPath + "/" + key + ".png")) failed_.push_back(key);
    co_await engine::WaitSeconds(kBetweenSeconds);
  }
  capturing_ = false;
}

void RollerSkateIconUpdater::TakeScreenshot() { Capture(folderPath + "/Screenshot.png"); }

bool RollerSkateIconUpdater::Show(const GDEShopItemData& item) {
  // The old look goes before the new one is looked up, so a failed lookup leaves the stage empty
  // and not showing the wrong item.
  if (engine::GameObject* shown = currentSkateInstance.Get()) scene().Destroy(*shown);
  currentSkateInstance.Reset();
  const engine::AssetLookup* assets = looks ? looks : engine::AssetRegistry::Current();
  const engine::Prefab* look = assets ? item.Representation(*assets) : nullptr;
  if (!look || !*look) {
    engine::Log::Warning(engine::Log::Line(
        TypeName(), item.key() + " has no look: no representation is named \"" + item.RepresentationPrefab() + "\""));
    SetLabel(item.key());
    return false;
  }
  currentSkateInstance = &scene().Instantiate(*look, &transform());
  return true;
}

void RollerSkateIconUpdater::LabelWithInstanceName() {
  engine::GameObject* shown = currentSkateInstance.Get();
  if (!shown) return;  // Show labelled the item by its key
  const std::string& name = shown->name();
  // The suffix is cut by length: "Skates Neon(Clone)" becomes "Skates Neon". A name of seven
  // characters or fewer gives an empty label.
  SetLabel(name.size() > kInstanceSuffixLength ? name.substr(0, name.size() - kInstanceSuffixLength) : std::string());
}

void RollerSkateIconUpdater::SetLabel(const std::string& text) {
  if (engine::Label* label = skateNameLabel.Get()) label->SetText(text);
}

bool RollerSkateIconUpdater::Capture(const std::string& path) {
  if (!engine::ScreenCapture::CaptureScreenshot(path)) {
    engine::Log::Error(engine::Log::Line(TypeName(), "could not write " + path));
    return false;
  }
  written_.push_back(path);
  return true;
}

}  // namespace Orvn

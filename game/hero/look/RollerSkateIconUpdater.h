#pragma once
// Authoring aid that makes the shop's skate icons: shows each skate item's look on a
// stage (this object) and captures the screen to "<folderPath>/<key>.png".
//
// On its first frame it loads the item data tables from gdeFile and lists every shop
// item of `category` (RollerSkates unless set; the icons command shoots the characters
// with it too), in table order, showing the first. Next() steps to
// the following one (wrapping); ScreenshotAll() runs through all of them, 0.1 s after
// showing each to let it settle and 0.5 s before the next.
//
// It writes nothing it should not: the tables it loads never save, an item whose key
// is not a plain file name or whose look cannot be found is skipped, and every
// skipped or failed item is listed in Failed() with a log line saying why.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/itemdata/ItemDataTables.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/shop/GDEShopItemData.h"

namespace engine {
class AssetLookup;
}

namespace Orvn {

class RollerSkateIconUpdater : public engine::Component {
 public:
  // What the engine appends to an instance's name: "(Clone)".
  static constexpr size_t kInstanceSuffixLength = 7;
  static constexpr float kSettleSeconds = 0.1f;
  static constexpr float kBetweenSeconds = 0.5f;

  std::filesystem::path gdeFile;
  std::vector<GDEShopItemData> skates;
  engine::Ref<engine::GameObject> currentSkateInstance;
  engine::Ref<engine::Label> skateNameLabel;
  std::string folderPath;
  int currentSkateIndex = 0;
  ShopItemCategory category = ShopItemCategory::RollerSkates;
  // Where the looks' templates are found; the current asset registry when unset.
  const engine::AssetLookup* looks = nullptr;

  void Initialize();
  void Next();
  // Left empty on purpose: the icons are made going forwards.
  void Previous() {}
  void ScreenshotAll();
  void TakeScreenshot();

  bool IsCapturing() const { return capturing_; }
  // Files the captures wrote, in order, and the keys of items that got no picture.
  const std::vector<std::string>& Written() const { return written_; }
  const std::vector<std::string>& Failed() const { return failed_; }

  void Start() override { Initialize(); }
  void OnDisable() override { capturing_ = false; }
  std::string TypeName() const override { return "RollerSkateIconUpdater"; }

 private:
  engine::Routine ScreenshotAllIE();
  // Replaces the shown look by `item`'s; false when the item has none.
  bool Show(const GDEShopItemData& item);
  void LabelWithInstanceName();
  void SetLabel(const std::string& text);
  bool Capture(const std::string& path);

  std::unique_ptr<engine::ItemDataTables> tables_;
  std::vector<std::string> written_, failed_;
  bool capturing_ = false;
};

}  // namespace Orvn

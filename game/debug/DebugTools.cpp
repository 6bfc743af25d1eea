/*
 * Builds each testers' panel by code under the interface root, leaves it hidden, and wires the
 * debug commands to assets looked up by name. DebugTools::Build runs the steps; the helpers above
 * it give every panel the same parts: a ToolPanel, a Box on it, ToolButtons in the box and a
 * CloseButton. Handlers outlive the functions that add them, so they capture engine::Ref handles
 * and plain values, never references to locals, and do nothing when a handle gives null. Assets
 * that are not found leave a command's field empty or at its default and do not stop the build.
 */
#include "game/debug/DebugTools.h"

#ifndef SKATELINE_SHIPPING

#include <iterator>

#include <fmt/format.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/debug/ColorPickerController.h"
#include "game/debug/DebugCommands.h"
#include "game/debug/DynamicVarConsole.h"
#include "game/debug/UaConsole.h"
#include "game/flow/GameSettings.h"
#include "game/flow/screens/UiParts.h"
#include "game/scenes/LevelLook.h"
#include "game/services/ads/AdManager.h"

namespace Orvn {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui::Fill;
using ui::Node;
using ui::Text;
using namespace ui::colors;

// Slightly see-through, so the scene still shows faintly behind a box, while the buttons on it are
// opaque.
const Color kTool{0.10f, 0.10f, 0.12f, 0.94f};
const Color kToolButton{0.30f, 0.34f, 0.45f, 1.0f};

// The name and category set here are the pair that HideElement is later called with, so a panel
// and its close handler must use the same constants.
engine::UIElement& ToolPanel(engine::UIRoot& ui, const char* name, const char* category) {
  GameObject& o = Fill(ui.gameObject(), name);
  auto& e = o.AddComponent<engine::UIElement>();
  e.category = category;
  e.showDuration = e.hideDuration = 0.0f;  // tools come and go at once
  return e;
}

// Returns the box, not the panel, so that callers place their controls relative to its edges. The
// title hangs 50 below the top edge and is 40 narrower than the box: a 900 wide box gets an 820
// wide title.
GameObject& Box(GameObject& panel, Vector2 anchor, Vector2 pos, Vector2 size, const char* title) {
  GameObject& box = Node(panel, "Box", anchor, pos, size);
  auto& back = box.AddComponent<engine::Image>();
  back.sprite = "rounded";
  back.color = kTool;
  Text(Node(box, "Title", {0.5f, 1}, {0, -50}, {size.x - 40, 80}), title, 54, kAccent);
  return box;
}

// The button comes back without a handler; the caller adds one to onClick or stores the button.
// The caption scales with the height, so a 120 high button gets text of size 50.4.
engine::Button& ToolButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                           const std::string& caption, Color color = kToolButton) {
  GameObject& o = Node(parent, name, anchor, pos, size);
  auto& i = o.AddComponent<engine::Image>();
  i.sprite = "button";
  i.color = color;
  Text(Fill(o, "Caption"), caption, size.y * 0.42f);
  return o.AddComponent<engine::Button>();
}

// Sits 80 above the bottom edge, which the rows of a box must leave free. It closes nothing by
// itself: three panels add a handler that hides them, and the colour picker keeps the button in
// closeButton for its controller to bind.
engine::Button& CloseButton(GameObject& box, const char* name) {
  return ToolButton(box, name, {0.5f, 0}, {0, 80}, {360, 110}, "CLOSE", {0.75f, 0.25f, 0.25f, 1});
}

// An unknown name gives an empty reference rather than an error, so whoever uses the field has to
// test it.
template <typename T>
engine::Ref<T> Asset(engine::AssetRegistry& registry, const char* name) {
  return engine::Ref<T>(registry.Find<T>(name));
}

// With the variable found, the reference shares it, so an edit in the console reaches whoever else
// reads that variable. Otherwise it starts as plain white with no shared variable behind it.
BaseReference<engine::Color> Live(engine::AssetRegistry& registry, const char* name) {
  if (auto* v = registry.Find<ColorVariable>(name)) return BaseReference<engine::Color>(*v);
  return BaseReference<engine::Color>(engine::Colors::white);
}

// Every field has to be filled between the two SetActive calls, because the component is activated
// only at the end and later assignments would come after its Awake.
void BuildCommands(engine::Scene& scene, GameObject& root, engine::AssetRegistry& registry) {
  GameObject& o = scene.CreateObject("DebugCommands", &root.transform());
  o.SetActive(false);  // registers its commands when awake, once wired
  auto& d = o.AddComponent<DebugCommands>();
  // A category that is not found is skipped, so shopPageData holds no empty entries and may itself
  // be empty.
  for (const char* category : {"CharacterShop", "SkatesShop"})
    if (auto* pages = registry.Find<ShopItemPageCollection>(category)) d.shopPageData.emplace_back(pages);
  d.tournamentExpireDate = Asset<UDateTimeVariable>(registry, "TournamentEndDate");
  d.lastDailyRewardDate = Asset<UDateTimeVariable>(registry, "DailyRewardLastDate");
  d.gemsAccount = Asset<CurrencyAccount>(registry, "GemsAccount");
  d.keysAccount = Asset<CurrencyAccount>(registry, "KeysAccount");
  d.ticketsAccount = Asset<CurrencyAccount>(registry, "TicketsAccount");
  d.emeraldsAccount = Asset<CurrencyAccount>(registry, "EmeraldsAccount");
  d.heartsAccount = Asset<CurrencyAccount>(registry, "HeartsAccount");
  // The three event references are replaced only when their variable exists; otherwise they keep
  // the defaults from the class, which for this one is false.
  if (auto* active = registry.Find<BoolVariable>("VdEventHasBeenActivated"))
    d.specialEventActive = BaseReference<bool>(*active);
  if (auto* start = registry.Find<UDateTimeVariable>("VdEventStartDate"))
    d.specialEventStartDate = BaseReference<UDateTime>(*start);
  if (auto* shown = registry.Find<UDateTimeVariable>("VdEventNotificationLastShown"))
    d.specialEventNotificationLastShown = BaseReference<UDateTime>(*shown);
  // Without game settings the default masks stay: 0 to hide every layer, all bits set to show them
  // again.
  if (const GameSettings* settings = GameSettings::Instance()) d.settings = settings->DebugCommands();
  o.SetActive(true);
}

// `themes` may be null; the console tests its reference before it makes a theme permanent.
void BuildUaConsole(engine::UIRoot& ui, engine::AssetRegistry& registry, ThemeController* themes) {
  engine::UIElement& panel = ToolPanel(ui, UaConsole::kName, UaConsole::kCategory);
  GameObject& box = Box(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, {900, 1250}, "SCENE LOOK");
  auto& console = panel.gameObject().AddComponent<UaConsole>();
  console.skyBoxTint = Live(registry, "LiveSkyBoxTint");
  console.fogColor = Live(registry, "LiveFogColor");
  console.waterTint = Live(registry, "LiveWaterTint");
  console.buildingTint = Live(registry, "LiveBuildingTint");
  console.groundTint = Live(registry, "LiveGroundTint");
  console.hazardColor = Live(registry, "LiveHazardColor");
  console.themeController = engine::Ref<ThemeController>(themes);
  struct Row {
    const char* button;
    const char* caption;
    void (UaConsole::*edit)();
  };
  // The row order is a contract: row i fills swatches[i], and UaConsole::Update colours swatch i
  // from its own list of sky, fog, water, buildings, ground, hazards. Reorder one list alone and
  // swatches show another row's colour. The array has six slots, so a seventh row needs a larger
  // array and a longer list there too.
  const Row rows[] = {{"SetBackgroundColor", "SKY", &UaConsole::SetBackgroundColor},
                      {"SetFogColor", "FOG", &UaConsole::SetFogColor},
                      {"SetWaterColor", "WATER", &UaConsole::SetWaterColor},
                      {"SetBuildingColor", "BUILDINGS", &UaConsole::SetBuildingColor},
                      {"SetGroundColor", "GROUND", &UaConsole::SetGroundColor},
                      {"SetHazardColor", "HAZARDS", &UaConsole::SetHazardColor}};
  engine::Ref<UaConsole> ref(&console);
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Rows go down from the top edge in steps of 150: the first at -190, the sixth at -190 - 750 =
    // -940. In a box 1250 high the close button sits 1170 below the top, so one more row at -1090
    // would run into it.
    const float y = -190.0f - 150.0f * static_cast<float>(i);
    engine::Button& b = ToolButton(box, rows[i].button, {0.5f, 1}, {-90, y}, {520, 120}, rows[i].caption);
    // Copied out so that the handler holds the member pointer itself; `rows` is gone by the time a
    // button is clicked.
    auto edit = rows[i].edit;
    b.onClick.Add([ref, edit] {
      if (UaConsole* c = ref.Get()) (c->*edit)();
    });
    GameObject& swatch = Node(box, std::string(rows[i].button) + "Swatch", {0.5f, 1}, {270, y}, {120, 120});
    console.swatches[i] = engine::Ref<engine::Image>(&ui::Decor(swatch, "rounded", engine::Colors::white));
  }
  engine::UIRoot* root = &ui;
  engine::Ref<engine::UIRoot> uiRef(root);
  CloseButton(box, DebugTools::kUaConsoleClose).onClick.Add([uiRef] {
    if (engine::UIRoot* u = uiRef.Get()) u->HideElement(UaConsole::kName, UaConsole::kCategory, true);
  });
  panel.gameObject().SetActive(false);
}

// The widget sits on the box and is hidden with its panel, while the controller gets an object of
// its own under the root. The controller is wired last, when the widget already has its swatch,
// bars, readouts and close button.
void BuildColorPicker(engine::Scene& scene, GameObject& root, engine::UIRoot& ui) {
  engine::UIElement& panel = ToolPanel(ui, ColorPickerController::kName, ColorPickerController::kCategory);
  // Low on the screen, so the scene it recolours stays in view above it.
  GameObject& box = Box(panel.gameObject(), {0.5f, 0}, {0, 420}, {1000, 800}, "PICK A COLOUR");
  auto& picker = box.AddComponent<ColorPickerWidget>();
  picker.swatch = engine::Ref<engine::Image>(&ui::Decor(Node(box, "Swatch", {0.5f, 1}, {0, -160}, {600, 90}), "rounded",
                                                        engine::Colors::white));
  const char* channels[] = {"Hue", "Saturation", "Value"};
  engine::Ref<ColorPickerWidget> ref(&picker);
  // The index c is the channel number throughout: 0 hue, 1 saturation, 2 value. The step buttons,
  // the bar, its drag handler and the readout of a row must all use the same one. The rows lie at
  // -300, -430 and -560.
  for (int c = 0; c < 3; ++c) {
    const float y = -300.0f - 130.0f * static_cast<float>(c);
    const std::string name = std::string("ColorPicker") + channels[c];
    // c is captured by value, since the loop variable changes and ends before a click comes.
    ToolButton(box, name + "Down", {0.5f, 1}, {-400, y}, {110, 100}, "-").onClick.Add([ref, c] {
      if (ColorPickerWidget* p = ref.Get()) p->Step(c, -ColorPickerWidget::kStep);
    });
    ToolButton(box, name + "Up", {0.5f, 1}, {400, y}, {110, 100}, "+").onClick.Add([ref, c] {
      if (ColorPickerWidget* p = ref.Get()) p->Step(c, ColorPickerWidget::kStep);
    });
    // The bar lies 18 below the row's line and the readout 30 above it. Both are 44 high and their
    // positions differ by 48, which leaves a gap of 4; a taller bar or readout would overlap the
    // other.
    GameObject& bar = Node(box, name + "Bar", {0.5f, 1}, {0, y - 18}, {640, 44});
    picker.bars[static_cast<size_t>(c)] = engine::Ref<engine::ProgressBar>(&bar.AddComponent<engine::ProgressBar>());
    auto& drag = bar.AddComponent<ColorPickerBar>();
    drag.picker = ref;
    drag.channel = c;
    // Above its bar, clear of the fill.
    picker.readouts[static_cast<size_t>(c)] =
        engine::Ref<engine::Label>(&Text(Node(box, name + "Readout", {0.5f, 1}, {0, y + 30}, {640, 44}), channels[c], 32));
  }
  picker.closeButton = engine::Ref<engine::Button>(&CloseButton(box, DebugTools::kColorPickerClose));
  // Awake while the picker's panel is hidden, so callers find it.
  auto& controller = scene.CreateObject("ColorPickerController", &root.transform()).AddComponent<ColorPickerController>();
  controller.colorPicker = ref;
  // Awake may have run as the component was added, before it knew its picker.
  controller.BindClose();
  panel.gameObject().SetActive(false);
}

// The label starts empty and is filled by the show handler, so building the panel does not read
// the remote values.
void BuildDynamicVars(engine::UIRoot& ui) {
  engine::UIElement& panel = ToolPanel(ui, DynamicVarConsole::kName, DynamicVarConsole::kCategory);
  GameObject& box = Box(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, {1000, 1600}, "REMOTE VALUES");
  auto& console = panel.gameObject().AddComponent<DynamicVarConsole>();
  console.logger = engine::Ref<engine::Label>(
      &Text(Node(box, "Values", {0.5f, 0.5f}, {0, 30}, {920, 1300}), "", 30, kText, engine::TextAlignment::Left));
  engine::Ref<DynamicVarConsole> ref(&console);
  // Printed anew at each show, so the text holds the values as they were when the panel opened.
  panel.onShowStart.Add([ref] {
    if (DynamicVarConsole* c = ref.Get()) c->PrintDynamicVars();
  });
  engine::Ref<engine::UIRoot> uiRef(&ui);
  CloseButton(box, DebugTools::kDynamicVarsClose).onClick.Add([uiRef] {
    if (engine::UIRoot* u = uiRef.Get()) u->HideElement(DynamicVarConsole::kName, DynamicVarConsole::kCategory, true);
  });
  panel.gameObject().SetActive(false);
}

// One status line serves all the handlers, and each message replaces the last. The ad manager is
// looked up at every use, not kept, so the panel can be built before there is one.
void BuildAdConsole(engine::UIRoot& ui) {
  // Points to a string literal, which lasts as long as the program, so the close handler may
  // capture the bare pointer.
  const char* name = "AdTestingConsole";
  engine::UIElement& panel = ToolPanel(ui, name, engine::UIElement::kDefaultCategory);
  GameObject& box = Box(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, {900, 1000}, "AD TESTING");
  engine::Label& status = Text(Node(box, "Status", {0.5f, 1}, {0, -150}, {820, 90}), "", 36);
  engine::Ref<engine::Label> statusRef(&status);
  // Each handler takes its own copy of `say`, and with it the label's reference. An ad result that
  // arrives late finds either the label or null, never a dead local.
  auto say = [statusRef](const std::string& text) {
    if (engine::Label* l = statusRef.Get()) l->text = text;
  };
  // What the ad kit offers, as the console opens.
  panel.onShowStart.Add([say] {
    AdManager* ads = AdManager::Instance();
    if (!ads) return say("no ad manager");
    say(fmt::format("rewarded {}, interstitial {}", ads->RewardedAdLoaded() ? "ready" : "not ready",
                    ads->InterstitialAvailable() ? "ready" : "not ready"));
  });
  ToolButton(box, "AdTestInterstitial", {0.5f, 1}, {0, -290}, {640, 120}, "INTERSTITIAL").onClick.Add([say] {
    AdManager* ads = AdManager::Instance();
    if (!ads) return say("no ad manager");
    ads->PlayInterstitial("DebugConsole");
    say(ads->InterstitialAvailable() ? "interstitial asked for" : "no interstitial available");
  });
  ToolButton(box, "AdTestRewarded", {0.5f, 1}, {0, -440}, {640, 120}, "REWARDED").onClick.Add([say] {
    AdManager* ads = AdManager::Instance();
    if (!ads) return say("no ad manager");
    // Written before the call, so that a result reported from within PlayRewardedAd is not
    // overwritten by this message.
    say("rewarded video asked for");
    ads->PlayRewardedAd([say](bool watched) { say(watched ? "rewarded: watched" : "rewarded: not watched"); });
  });
  ToolButton(box, "AdTestBanner", {0.5f, 1}, {0, -590}, {640, 120}, "SHOW BANNER").onClick.Add([say] {
    if (AdManager* ads = AdManager::Instance()) ads->ShowBannerAd();
    say("banner asked for");
  });
  engine::Ref<engine::UIRoot> uiRef(&ui);
  CloseButton(box, DebugTools::kAdConsoleClose).onClick.Add([uiRef, name] {
    if (engine::UIRoot* u = uiRef.Get()) u->HideElement(name, engine::UIElement::kDefaultCategory, true);
  });
  panel.gameObject().SetActive(false);
}

}  // namespace

// Call it once per scene, as each call creates another set of objects. Without a UIRoot no panel
// is built but the commands still are; without a LevelLook the look console gets no theme
// controller.
void DebugTools::Build(engine::Scene& scene, GameObject& root, engine::AssetRegistry& registry) {
  auto* ui = scene.FindObjectOfType<engine::UIRoot>(true);
  auto* look = scene.FindObjectOfType<LevelLook>(true);
  if (ui) {
    BuildUaConsole(*ui, registry, look ? look->themes.Get() : nullptr);
    BuildColorPicker(scene, root, *ui);
    BuildDynamicVars(*ui);
    BuildAdConsole(*ui);
  }
  BuildCommands(scene, root, registry);
}

}  // namespace Orvn

#endif  // SKATELINE_SHIPPING

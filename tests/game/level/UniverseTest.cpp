/*
 * Checks the background fields that follow the player. A Universe keeps a grid window of pieces
 * around its anchor, shifts it by whole slices as the anchor moves, and takes its pieces from
 * pools under its parent object; BackgroundManager decides which fields and whether the water are
 * shown. The tests move an anchor, step the runtime by one frame at a time and then look at grid
 * position, cells, and objects in the scene. Random choices start from a fixed seed in the
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GlobalRandomSource.h"
#include "game/level/BackgroundBuilder.h"
#include "game/level/BackgroundManager.h"

using namespace Orvn;

namespace {

// The build function adds nothing: only the number, place and name of the pieces matter here.
engine::Prefab Marker(const char* name) {
  return {name, [](engine::GameObject&) {}};
}

// The pieces under a field's parent other than its pools (where left pieces wait), of a kind
// when asked; each must be active.
size_t InUse(const Universe& universe, std::string_view kind = "") {
  size_t n = 0;
  for (engine::Transform* t : universe.universeParent->children()) {
    const engine::GameObject& o = t->gameObject();
    // Pools are children of the same parent and are skipped by their component. An empty kind is
    // found at position 0 of any name, so the default counts all pieces.
    if (o.GetComponent<engine::ObjectPool>() || o.name().find(kind) == std::string::npos) continue;
    EXPECT_TRUE(o.activeInHierarchy()) << o.name();
    ++n;
  }
  return n;
}

// Holds one runtime with an anchor at the origin. The scene comes from the runtime, so the runtime
// has to be declared first. The universe pointer is null until a test calls Make.
struct UniverseFixture : testing::Test {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  engine::Transform* anchor = &scene.CreateObject("Camera").transform();
  Universe* universe = nullptr;

  // The settings are applied while the object is being built, so they are in place before the
  // first frame checks them. The window is not filled here: tests call Reinitialize themselves. A
  // second call adds another field and points universe at it, while the earlier one stays in the
  // scene.
  void Make(const std::function<void(Universe&)>& setup) {
    GlobalRandomSource::InitState(7);
    scene.Build("Background", [&](engine::GameObject& o) {
      universe = &o.AddComponent<Universe>();
      universe->anchor = anchor;
      setup(*universe);
    });
    runtime.Step(0.02f);  // first frame: origin and checks
  }
  size_t PiecesInUse() const { return InUse(*universe); }
  // Every object's cell coordinates (world position back to grid units) must match its slot.
  void ExpectCellsInPlace() const {
    // The comparison is exact, so it suits only fields without a random maxOffset. Empty cells are
    // skipped, which is why tests check the object count separately.
    for (int x = 0; x < universe->gridSize.x; ++x)
      for (int y = 0; y < universe->gridSize.y; ++y)
        for (int z = 0; z < universe->gridSize.z; ++z)
          if (engine::Transform* t = universe->Cell(x, y, z)) {
            EXPECT_EQ(t->position(), universe->GridToWorld(x, y, z)) << x << "," << y << "," << z;
          }
  }
};

}  // namespace

TEST_F(UniverseFixture, FillsTheWindowAroundTheAnchor) {
  anchor->SetPosition({100, 0, 0});
  Make([](Universe& u) {
    u.objectTypes = {{"Cube", Marker("Cube"), 1.0f}};
    u.gridSize = {3, 1, 3};
    u.originOffset = {0, -10, 0};
  });
  universe->Reinitialize();
  // The window is centred on the anchor. Three cells at a spacing of 5 reach 5 to each side, so x
  // starts at 100 - 5 = 95 and z at -5, while the single layer in y only gets the offset of -10.
  // Cell (2, 0, 2) then lies at 95 + 10 = 105 and -5 + 10 = 5.
  EXPECT_EQ(universe->origin, engine::Vector3(95, -10, -5));
  EXPECT_EQ(universe->ObjectCount(), 9u);
  EXPECT_EQ(universe->Cell(2, 0, 2)->position(), engine::Vector3(105, -10, 5));
  EXPECT_EQ(universe->Cell(0, 0, 0)->parent(), universe->universeParent.Get());
  EXPECT_EQ(universe->GetObjectType("Cube"), &universe->objectTypes[0]);
  EXPECT_EQ(universe->GetObjectType("Dome"), nullptr);
}

// The anchor covers 12 units in 120 small steps, so with a spacing of 5 the window has to shift at
// 5 and at 10 and at no other time.
TEST_F(UniverseFixture, SteadyMovementShiftsOnceForEverySpacingCrossed) {
  Make([](Universe& u) {
    u.objectTypes = {{"Cube", Marker("Cube"), 1.0f}};
    u.gridSize = {4, 1, 2};
    u.endlessAlongY = false;
  });
  universe->Reinitialize();
  std::vector<float> shiftsAt;
  for (int frame = 1; frame <= 120; ++frame) {
    anchor->SetPosition({frame * 0.1f, 0, 0});
    int before = universe->gridPos.x;
    runtime.Step(0.02f);
    if (universe->gridPos.x != before) shiftsAt.push_back(frame * 0.1f);
  }
  ASSERT_EQ(shiftsAt.size(), 2u);
  // The tolerance is just over one step of 0.1, since a shift can only be noticed on a frame and
  // not exactly at the crossing.
  EXPECT_NEAR(shiftsAt[0], 5.0f, 0.11f);
  EXPECT_NEAR(shiftsAt[1], 10.0f, 0.11f);
  EXPECT_EQ(universe->ObjectCount(), 8u);
  ExpectCellsInPlace();
}

TEST_F(UniverseFixture, AJumpMovesOneSlicePerFrameAndBackwardsMirrors) {
  Make([](Universe& u) {
    u.objectTypes = {{"Cube", Marker("Cube"), 1.0f}};
    u.gridSize = {2, 2, 3};
  });
  universe->Reinitialize();
  engine::Transform* kept = universe->Cell(0, 1, 1);
  // Both spacings are crossed within one frame, but each Step moves the window by a single slice,
  // so it takes two frames to catch up.
  anchor->SetPosition({0, 0, 12});  // two spacings along z at once
  runtime.Step(0.02f);
  EXPECT_EQ(universe->gridPos, Universe::Vector3Int(0, 0, 1));
  EXPECT_EQ(universe->Cell(0, 1, 0), kept);  // moved down a slice, not rebuilt
  runtime.Step(0.02f);
  EXPECT_EQ(universe->gridPos, Universe::Vector3Int(0, 0, 2));
  // From (0, 0, 2) the window now has to go back one slice on all three axes. The limit of one
  // slice applies to each axis, so a single frame is enough.
  anchor->SetPosition({-5, -5, 5});
  runtime.Step(0.02f);
  EXPECT_EQ(universe->gridPos, Universe::Vector3Int(-1, -1, 1));
  EXPECT_EQ(universe->ObjectCount(), 12u);
  ExpectCellsInPlace();
  runtime.Step(0.02f);
  EXPECT_EQ(PiecesInUse(), 12u);  // what scrolled out waits in the pool
}

TEST_F(UniverseFixture, ChancesLeaveTheRestOfTheCellsEmpty) {
  Make([](Universe& u) {
    u.objectTypes = {{"Tall", Marker("Tall"), 0.3f}, {"Low", Marker("Low"), 0.2f}};
    u.gridSize = {20, 20, 20};
  });
  universe->Reinitialize();
  double filled = static_cast<double>(universe->ObjectCount()) / 8000.0;
  // Each cell is filled with probability 0.3 + 0.2. Over 8000 cells the standard deviation of the
  // filled share is about 0.006, so 0.03 allows roughly five of them.
  EXPECT_NEAR(filled, 0.5, 0.03);
}

TEST_F(UniverseFixture, BoundsAndDisplacementDecideWhereObjectsGo) {
  Make([](Universe& u) {
    u.objectTypes = {{"Cube", Marker("Cube"), 1.0f}};
    // The five columns stand at -10, -5, 0, 5 and 10, each moved by up to 1. The second reaches -6
    // at the lowest and the last 11 at the highest, so both always fit the limits, while the first
    // cannot get above -9.
    u.gridSize = {5, 1, 1};
    u.maxOffset = {1, 0, 0};
    u.useMinX = true;
    u.minX = -6.0f;  // the leftmost column (-10 +/- 1) never fits
    u.useMaxX = true;
    u.maxX = 11.0f;  // inclusive
  });
  universe->Reinitialize();
  EXPECT_EQ(universe->Cell(0, 0, 0), nullptr);
  for (int x = 1; x < 5; ++x) {
    ASSERT_NE(universe->Cell(x, 0, 0), nullptr) << x;
    EXPECT_NEAR(universe->Cell(x, 0, 0)->position().x, -10.0f + 5.0f * x, 1.0f);
  }
  EXPECT_TRUE(universe->InBounds({11, 0, 0}));
  EXPECT_FALSE(universe->InBounds({11.01f, 0, 0}));
}

// One setup has chances adding up to 1.2, the other an object type with an empty prefab. Both
// clear errorless, which stops the window from following the anchor but does not stop Reinitialize
// from placing pieces.
TEST_F(UniverseFixture, AnInvalidSetupIsReportedAndStopsScrollingButStillFills) {
  const struct {
    std::vector<ObjectType> types;
    const char* message;
  } cases[] = {
      {{{"Cube", Marker("Cube"), 0.6f}, {"Spire", Marker("Spire"), 0.6f}}, "Sum of the spawn chances should be <= 1 to work properly"},
      {{{"Cube", Marker("Cube"), 0.5f}, {"Nothing", engine::Prefab{}, 0.5f}}, "Be sure to assign your object types."},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    Make([&](Universe& u) {
      u.objectTypes = c.types;
      u.gridSize = {2, 1, 2};
    });
    EXPECT_TRUE(log.Contains(c.message)) << c.message;
    EXPECT_FALSE(universe->errorless);
    universe->Reinitialize();
    EXPECT_GT(universe->ObjectCount(), 0u);
    // A jump of ten spacings would shift a working field on the very next frame.
    anchor->SetPosition({50, 0, 0});
    runtime.Step(0.02f);
    EXPECT_EQ(universe->gridPos.x, 0);
    // The anchor is shared by all fields of the test, so it goes back to the origin before the
    // next case builds its own.
    anchor->SetPosition({0, 0, 0});
  }
}

TEST_F(UniverseFixture, ClearingEmptiesTheWindowAndRefillingReusesItsPieces) {
  Make([](Universe& u) {
    u.objectTypes = {{"Cube", Marker("Cube"), 1.0f}};
    u.gridSize = {2, 2, 2};
  });
  universe->ClearGrid();  // nothing yet: no grid, no line
  universe->Reinitialize();
  // Capturing starts after the fill, so the logged length of 2 x 2 x 2 = 8 has to come from the
  // second ClearGrid.
  engine::LogCapture log;
  universe->ClearGrid();
  EXPECT_TRUE(log.Contains("Grid Length: 8"));
  runtime.Step(0.02f);
  EXPECT_EQ(universe->ObjectCount(), 0u);
  EXPECT_EQ(PiecesInUse(), 0u);
  // Counted while the window is empty. Cleared pieces remain in the scene as pool stock, so
  // filling the window again must leave this number unchanged.
  const size_t objects = scene.ObjectCount();
  universe->Reinitialize();
  runtime.Step(0.02f);
  EXPECT_EQ(universe->ObjectCount(), 8u);
  EXPECT_EQ(PiecesInUse(), 8u);
  EXPECT_EQ(scene.ObjectCount(), objects) << "the window is filled from the pool";
}

// Goes through pyramids with water, tall cubes without it, and no buildings. Each change has to
// fill the chosen field and also empty the one shown before.
TEST(BackgroundManager, ReinitializingShowsTheChosenFieldAndTheWater) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  BackgroundManager& background = BackgroundBuilder::Build(scene);
  runtime.Step(0.02f);
  Universe& cubes = *background.tallBuildingsUniverse;
  Universe& pyramids = *background.pyramidUniverse;
  engine::GameObject& water = background.water->gameObject();

  BackgroundGenerationSettings settings;
  settings.buildingType = BuildingType::Pyramids;
  settings.waterEnabled = true;
  settings.waterLevelHeight = BaseReference<float>(-12.0f);
  background.ReinitializeBackground(settings);
  EXPECT_GT(pyramids.ObjectCount(), 0u);
  EXPECT_EQ(cubes.ObjectCount(), 0u);
  EXPECT_TRUE(water.activeSelf());
  EXPECT_FLOAT_EQ(water.transform().position().y, -12.0f);

  settings.buildingType = BuildingType::TallCubes;
  settings.waterEnabled = false;
  background.ReinitializeBackground(settings);
  // A frame passes before the pieces are counted, so the check sees the state after the change has
  // settled.
  runtime.Step(0.02f);
  EXPECT_EQ(pyramids.ObjectCount(), 0u);
  EXPECT_EQ(InUse(pyramids), 0u);
  EXPECT_GT(cubes.ObjectCount(), 0u);
  EXPECT_FALSE(water.activeSelf());

  settings.buildingType = BuildingType::None;
  background.ReinitializeBackground(settings);
  runtime.Step(0.02f);
  EXPECT_EQ(InUse(cubes), 0u);

  // The x and z values differ from zero so that the check can tell whether SetWaterY leaves them
  // alone.
  water.transform().SetPosition({4, 0, 9});
  background.SetWaterY(3.5f);
  EXPECT_EQ(water.transform().position(), engine::Vector3(4, 3.5f, 9));
  // Building materials take their tint from the same shader global that a theme's building colour
  // is written to, which is how the background follows the theme.
  EXPECT_EQ(engine::MaterialLibrary::Instance().Get("World/Building").globalTint(), "_BuildingColor");
}

TEST_F(UniverseFixture, ReinitializingRecentresTheWindowOnTheAnchor) {
  Make([](Universe& u) {
    u.objectTypes = {{"Cube", Marker("Cube"), 1.0f}};
    u.gridSize = {3, 1, 3};
  });
  universe->Reinitialize();
  // A move of 3 is less than one spacing, so the window has not shifted when the new level begins.
  anchor->SetPosition({0, 0, 3});
  runtime.Step(0.02f);
  anchor->SetPosition({0, 0, 200});  // a new level far away
  universe->Reinitialize();
  // The grid position starts again at zero and the origin is worked out anew: 200 - 5 = 195 along
  // z. Keeping the old origin would leave the window about 40 slices behind, to be caught up one
  // per frame.
  EXPECT_EQ(universe->gridPos, Universe::Vector3Int(0));
  EXPECT_EQ(universe->origin, engine::Vector3(-5, 0, 195));
  runtime.Step(0.02f);
  EXPECT_EQ(universe->gridPos, Universe::Vector3Int(0));  // nothing to catch up
  ExpectCellsInPlace();
}

// No anchor is set, so the window centres on the field's own position, 50 - 5 = 45. Here the fill
// comes before the first frame, and that frame must not move the origin away from the pieces
// already placed.
TEST(Universe, AWindowFilledBeforeTheFirstFrameStaysWhereItWasBuilt) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  engine::GameObject& o = scene.CreateObject("Field");
  o.transform().SetPosition({50, 0, 0});
  Universe& universe = o.AddComponent<Universe>();
  universe.objectTypes = {{"Cube", Marker("Cube"), 1.0f}};
  universe.gridSize = {3, 1, 1};
  universe.Reinitialize();
  engine::Vector3 built = universe.Cell(0, 0, 0)->position();
  runtime.Step(0.02f);
  EXPECT_EQ(built, engine::Vector3(45, 0, 0));
  EXPECT_EQ(universe.GridToWorld(0, 0, 0), built);
}

// The mix of skyline pieces depends on how far along z the anchor is when the field is filled:
// only domes near the start, only masts at 500. Between the two the test reinitializes, so it
// compares two fresh fills and not a gradual scroll.
TEST(BackgroundManager, TheSkylineTurnsFromDomesToMastsAlongTheLevel) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  engine::GameObject& hero = scene.CreateObject("Hero");
  BackgroundManager& background = BackgroundBuilder::Build(scene);
  background.SetAnchor(&hero.transform());
  Universe& skyline = *background.skylineUniverse;
  auto count = [&](std::string_view kind) { return InUse(skyline, kind); };
  BackgroundGenerationSettings settings;
  settings.buildingType = BuildingType::TallCubes;
  runtime.Step(0.02f);
  background.ReinitializeBackground(settings);
  runtime.Step(0.02f);
  EXPECT_GT(count("Dome"), 0u);
  EXPECT_EQ(count("Mast"), 0u) << "a level's start";

  hero.transform().SetPosition({0, 0, 500});
  runtime.Step(0.02f);
  background.ReinitializeBackground(settings);
  runtime.Step(0.02f);
  EXPECT_EQ(count("Dome"), 0u) << "past the far end of the blend";
  EXPECT_GT(count("Mast"), 0u);

  settings.buildingType = BuildingType::Pyramids;
  background.ReinitializeBackground(settings);
  runtime.Step(0.02f);
  EXPECT_EQ(InUse(skyline), 0u) << "the skyline stands with the tall buildings only";
}

TEST_F(UniverseFixture, AMovingWindowReusesThePiecesItLeavesBehind) {
  Make([](Universe& u) {
    u.objectTypes = {{"Cube", Marker("Cube"), 1.0f}};
    u.gridSize = {3, 1, 2};
    u.spawnDistance = {10, 10, 10};
    u.endlessAlongY = false;
    u.endlessAlongZ = false;
  });
  universe->Reinitialize();
  auto step = [&](float x) {
    anchor->SetPosition({x, 0, 0});
    runtime.Step(0.02f);
  };
  // One shift is made before anything is counted, so the stock recorded below is that of a window
  // already in motion.
  step(10);
  const size_t objects = scene.ObjectCount();
  std::vector<engine::ObjectId> made;  // ids, not addresses: a freed address may come back
  for (int x = 0; x < 3; ++x)
    for (int z = 0; z < 2; ++z) made.push_back(universe->Cell(x, 0, z)->gameObject().Id());
  // The pieces in the cells are only part of the stock. The free ones hang under the pool objects,
  // so their ids are collected too.
  for (engine::Transform* t : universe->universeParent->children())
    if (t->gameObject().GetComponent<engine::ObjectPool>())
      for (engine::Transform* free : t->children()) made.push_back(free->gameObject().Id());
  for (int i = 2; i <= 12; ++i) {
    // Each step is exactly one spacing of 10, so every round is one shift and the window never has
    // more than that to catch up.
    step(10.0f * static_cast<float>(i));
    EXPECT_EQ(scene.ObjectCount(), objects) << "shift " << i;
    for (int x = 0; x < 3; ++x)
      for (int z = 0; z < 2; ++z)
        EXPECT_NE(std::find(made.begin(), made.end(), universe->Cell(x, 0, z)->gameObject().Id()), made.end())
            << "a piece built anew at shift " << i;
    ExpectCellsInPlace();
  }
  // Going back reuses them too, and each piece is active exactly while it fills a cell.
  for (int i = 11; i >= 0; --i) step(10.0f * static_cast<float>(i));
  EXPECT_EQ(scene.ObjectCount(), objects);
  ExpectCellsInPlace();
  // A window of 3 x 1 x 2 holds 6 pieces. Any other number would mean that a piece was left active
  // after scrolling out, or inactive in a cell.
  EXPECT_EQ(PiecesInUse(), 6u);
}

TEST_F(UniverseFixture, EachPoolHoldsAWholeWindowSoScrollingBuildsNothing) {
  // Two types drawn at random: how many of each the window holds goes up and down as it scrolls.
  Make([](Universe& u) {
    u.objectTypes = {{"Cube", Marker("Cube"), 0.5f}, {"Ball", Marker("Ball"), 0.5f}};
    u.gridSize = {3, 1, 3};
    u.spawnDistance = {10, 10, 10};
    u.endlessAlongY = false;
  });
  universe->Reinitialize();
  size_t pools = 0;
  for (engine::Transform* t : universe->universeParent->children())
    if (auto* pool = t->gameObject().GetComponent<engine::ObjectPool>()) {
      // Chance could fill all 3 x 1 x 3 cells with one type, so each pool needs 9 pieces although
      // about half are used at a time. CountAll includes both the free pieces and those in use.
      EXPECT_EQ(pool->CountAll(), 9u) << pool->prefab().name;
      ++pools;
    }
  EXPECT_EQ(pools, 2u);
  const size_t objects = scene.ObjectCount();
  for (int i = 1; i <= 40; ++i) {
    // Runs out to 200 in 20 steps and back to 0 in 20 more. Moving x and z together shifts two
    // axes in the same frame, which replaces more pieces at once than a straight run.
    const float s = 10.0f * static_cast<float>(i <= 20 ? i : 40 - i);
    anchor->SetPosition({s, 0, s});
    runtime.Step(0.02f);
    EXPECT_EQ(scene.ObjectCount(), objects) << "step " << i;
  }
  EXPECT_EQ(PiecesInUse(), universe->ObjectCount());
  // A second level's window takes from the same stock.
  universe->Reinitialize();
  EXPECT_EQ(scene.ObjectCount(), objects);
}

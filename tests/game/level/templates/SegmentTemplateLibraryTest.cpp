#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/spline/SplinePath.h"
#include "game/level/LevelSegmentCore.h"
#include "game/level/SegmentCatalogue.h"
#include "game/level/templates/PassabilityChecker.h"
#include "game/level/templates/SegmentTemplateLibrary.h"
#include "game/level/templates/TemplateLayers.h"

using namespace engine;

namespace {

std::filesystem::path Content() { return AssetRegistry::DefaultContentDir(); }

bool InFlight(const SegmentLayout& layout, float s) {
  for (const FlightSpan& f : layout.flights())
    if (s > f.from - 0.5f && (s < f.to + 0.5f || f.landsOnNext)) return true;
  return false;
}

// Every template the catalogue names, the end-of-level templates and the feature previews.
std::vector<std::string> ShippedSegmentNames() {
  std::vector<std::string> names;
  auto catalogue = SegmentCatalogue::Load(Content() / "catalogue");
  for (const UnlockableSegmentAsset* kind : catalogue->Segments())
    for (const LevelSegmentAsset& t : kind->SegmentRepresentations()) names.push_back(t.segmentRepresentation);
  for (const auto& feature : catalogue->Features()) names.push_back(feature->unlockedObject3DPreviewPrefab);
  names.push_back("eolm-area");
  names.push_back("finish-line");
  return names;
}

}  // namespace

struct SegmentTemplateCatalogue : testing::Test {
  static void SetUpTestSuite() { library = SegmentTemplateLibrary::Load(Content() / "templates").release(); }
  static void TearDownTestSuite() { delete library; }
  static SegmentTemplateLibrary* library;
};
SegmentTemplateLibrary* SegmentTemplateCatalogue::library = nullptr;

// One pass over every shipped template: it loads, its path is continuous, what it builds
// stays near its path, the checker finds a line (the one the library keeps for the bot), and the
// built colliders agree with that line.
TEST_F(SegmentTemplateCatalogue, EveryTemplateLoadsStaysInBoundsAndCanBePassed) {
  PassabilityChecker checker;
  for (const std::string& name : ShippedSegmentNames()) {
    SCOPED_TRACE(name);
    const Prefab* prefab = library->Find(name);
    ASSERT_NE(prefab, nullptr) << "no template file for " << name;
    const SegmentLayout& layout = *library->Layout(name);

    Runtime runtime;
    Scene& scene = runtime.CreateScene("Level");
    GameObject& segment = scene.Instantiate(*prefab);
    runtime.Step(0.02f);
    SplinePath* path = segment.GetComponent<SplinePath>();
    ASSERT_NE(path, nullptr);
    ASSERT_NE(segment.GetComponent<LevelSegmentCore>(), nullptr);
    EXPECT_EQ(segment.GetComponent<LevelSegmentCore>()->_Prefab(), name);

    // Continuous: equal steps along the path move equal distances and turn gently.
    Vector3 lo{1e9f}, hi{-1e9f};
    SplineSample prev = path->Evaluate(0.0);
    const double step = 0.5 / path->length();
    for (double p = step; p <= 1.0; p += step) {
      SplineSample s = path->Evaluate(p);
      EXPECT_NEAR(Distance(prev.position, s.position), 0.5f, 0.02f) << "at percent " << p;
      EXPECT_LT(glm::degrees(std::acos(std::min(1.0f, glm::dot(prev.forward, s.forward)))), 20.0f) << "at " << p;
      lo = glm::min(lo, s.position);
      hi = glm::max(hi, s.position);
      prev = s;
    }
    EXPECT_NEAR(layout.length(), path->length(), 0.05);
    // It ends level, so the segment after it starts upright instead of tilted for the rest of the level.
    EXPECT_NEAR(path->Evaluate(1.0).forward.y, 0.0f, 0.02f) << "the path ends sloped";
    EXPECT_GT(path->Evaluate(1.0).up.y, 0.999f) << "the path ends rolled";

    // In bounds: everything drawn or solid lies beside its path, within reach of the road.
    const Vector3 margin{SegmentTemplate::kMaxLateral + 1.0f, 14.0f, SegmentTemplate::kMaxLateral + 1.0f};
    size_t solids = 0;
    for (Collider* c : segment.GetComponentsInChildren<Collider>()) {
      Vector3 p = c->transform().position();
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, lo - margin)) && glm::all(glm::lessThanEqual(p, hi + margin)))
          << c->gameObject().name() << " at " << p.x << ", " << p.y << ", " << p.z;
      solids += !c->isTrigger();
    }
    for (MeshRenderer* r : segment.GetComponentsInChildren<MeshRenderer>()) {
      Vector3 p = r->transform().position();
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, lo - margin)) && glm::all(glm::lessThanEqual(p, hi + margin)))
          << r->gameObject().name();
    }
    EXPECT_GT(solids, 0u);

    PassLine line = checker.Check(layout);
    EXPECT_TRUE(line.found) << line.problem;
    if (!line.found) continue;
    const PassLine* kept = library->Line(name);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->distance, line.distance);
    EXPECT_EQ(kept->spread, line.spread);

    // The built colliders carry the line: ground under both skates, no hazard at either.
    Physics::SyncTransforms();
    for (size_t i = 0; i < line.distance.size(); i += 4) {
      float s = line.distance[i];
      if (InFlight(layout, s) || s < 0.3f || s > layout.length() - 0.3f) continue;
      PathFrame f = layout.FrameAt(s);
      for (float x : {-line.spread[i], line.spread[i]}) {
        RaycastHit hit;
        bool grounded = Physics::SphereCast(f.At(x, 1.0f), 0.05f, -f.up, hit, 1.6f, TemplateLayers::GroundMask(),
                                            QueryTriggerInteraction::Ignore);
        EXPECT_TRUE(grounded) << "no ground under the skate at " << x << ", distance " << s;
        auto hazards = Physics::OverlapSphere(f.At(x, 0.25f), 0.2f, LayerMask::Of({TemplateLayers::Hazards}),
                                              QueryTriggerInteraction::Collide);
        EXPECT_TRUE(hazards.empty()) << "the skate at " << x << " touches a hazard at distance " << s;
      }
    }

    // Placed tilted and turned (after a slope or a corner), the path keeps the ups its built
    // pieces were laid on, so the skates still meet them.
    const Quaternion placed = Euler(12.0f, 35.0f, 0.0f);
    segment.transform().SetRotation(placed);
    for (float s = 0.0f; s <= layout.length(); s += 1.0f) {
      SplineSample at = path->Evaluate(path->PercentAtDistance(s));
      float off = glm::degrees(std::acos(std::min(1.0f, glm::dot(at.up, placed * layout.FrameAt(s).up))));
      EXPECT_LT(off, 3.0f) << "up differs at distance " << s;
    }
  }
}

TEST_F(SegmentTemplateCatalogue, PickupsAreTriggersOnTheCollectableLayer) {
  for (std::string_view name : {SegmentTemplateLibrary::kGem, SegmentTemplateLibrary::kHeart, SegmentTemplateLibrary::kKey}) {
    SCOPED_TRACE(std::string(name));
    ASSERT_NE(library->Find(name), nullptr);
    Runtime runtime;
    GameObject& pickup = runtime.CreateScene("Level").Instantiate(*library->Find(name));
    Collider* c = pickup.GetComponent<Collider>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger());
    EXPECT_EQ(pickup.layer(), TemplateLayers::Collectables);
    EXPECT_EQ(library->Line(name), nullptr) << "a pickup has no path to ride";
  }
}

// Lines worked out all at once, before any is asked for, are the ones asked for one by one.
TEST_F(SegmentTemplateCatalogue, AllLinesAtOnceAreTheLinesOneByOne) {
  auto early = SegmentTemplateLibrary::Load(Content() / "templates");
  early->WorkOutAllLines();
  for (const std::string& name : library->Names()) {
    SCOPED_TRACE(name);
    const PassLine* one = library->Line(name);
    const PassLine* all = early->Line(name);
    ASSERT_EQ(one == nullptr, all == nullptr);
    if (!one) continue;
    EXPECT_EQ(all->found, one->found);
    EXPECT_EQ(all->distance, one->distance);
    EXPECT_EQ(all->spread, one->spread);
  }
}

// A segment's build ensures the world materials once for its gems too; a pickup built later on
// its own still sets them up (here after they were changed).
TEST_F(SegmentTemplateCatalogue, PickupsBuiltAfterASegmentSetUpTheirMaterials) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Level");
  for (const std::string& name : ShippedSegmentNames())
    if (const Prefab* p = library->Find(name)) scene.Instantiate(*p);
  Material& gemMaterial = MaterialLibrary::Instance().Get("World/Gem");
  const Color color = gemMaterial.color();
  const float emission = gemMaterial.emission;
  gemMaterial.SetColor(Colors::white);
  gemMaterial.emission = 0.0f;
  GameObject& gem = scene.Instantiate(*library->Find(SegmentTemplateLibrary::kGem));
  EXPECT_EQ(gem.GetComponent<MeshRenderer>()->material(), &gemMaterial);
  EXPECT_EQ(gemMaterial.color(), color);
  EXPECT_EQ(gemMaterial.emission, emission);
  EXPECT_GT(emission, 0.0f);
}

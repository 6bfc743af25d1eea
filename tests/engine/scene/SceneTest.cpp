/*
 * Pins down the order of component callbacks, deferred and immediate destruction, parenting, and
 * the order in which lookups answer. Recorder components write a line to a shared Journal at each
 * callback, and tests compare the whole journal, so a missing, extra or misplaced call fails.
 * Tests often step once and clear the journal first, to leave only the lines of the change under
 * test. The Journal is held by reference and must outlive any Recorder still writing to it.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Journal {
  std::vector<std::string> lines;
};

// The tag tells recorders apart in the shared journal, so the order between components shows as
// well as the order within one.
class Recorder : public Component {
 public:
  explicit Recorder(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
  void Awake() override { j_.lines.push_back(tag_ + ".Awake"); }
  void OnEnable() override { j_.lines.push_back(tag_ + ".OnEnable"); }
  void Start() override { j_.lines.push_back(tag_ + ".Start"); }
  void FixedUpdate() override { j_.lines.push_back(tag_ + ".FixedUpdate"); }
  void Update() override { j_.lines.push_back(tag_ + ".Update"); }
  void LateUpdate() override { j_.lines.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { j_.lines.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { j_.lines.push_back(tag_ + ".OnDestroy"); }

 private:
  Journal& j_;
  std::string tag_;
};

}  // namespace

TEST(Scene, HelloWorld) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  // Declared after the runtime, so it is destroyed first. That works because the hero and its
  // recorder are already gone after the second step.
  Journal j;
  GameObject& hero = scene.CreateObject("Hero");
  hero.AddComponent<Recorder>(j, "a");
  runtime.Step(0.02f);
  // Destroy only marks the hero, so the second frame still runs all its phases before OnDisable
  // and OnDestroy.
  scene.Destroy(hero);
  runtime.Step(0.02f);
  std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                       "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                                       "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(j.lines, expected);
}

namespace {

struct SceneTest : testing::Test {
  Journal j;  // outlives the runtime: components still write to it while the scene is torn down
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
};

// Looks for a Recorder below it during Awake, which tells whether the tree was already built at
// that point.
class SiblingFinder : public Component {
 public:
  explicit SiblingFinder(Journal& j) : j_(j) {}
  void Awake() override {
    std::string line = "finder.Awake";
    if (gameObject().GetComponentInChildren<Recorder>(true)) line += " sees child";
    j_.lines.push_back(line);
  }

 private:
  Journal& j_;
};

}  // namespace

TEST_F(SceneTest, TemplateTreeWakesWholeBeforeAnythingIsEnabled) {
  // The builder notes "built" as its last act, so any Awake that ran during the build would come
  // before that line.
  Prefab pad{"Pad", [&](GameObject& root) {
               root.AddComponent<SiblingFinder>(j);
               root.AddComponent<Recorder>(j, "root");
               GameObject& child = scene.CreateObject("Arrow", &root.transform());
               child.AddComponent<Recorder>(j, "child");
               j.lines.push_back("built");
             }};
  GameObject& clone = scene.Instantiate(pad, Vector3(1, 0, 0), QuaternionIdentity());
  EXPECT_EQ(clone.name(), "Pad(Clone)");
  // The whole tree is built, then each component wakes, and only then is any enabled, with the
  // root before the child in both passes.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"built", "finder.Awake sees child", "root.Awake", "child.Awake",
                                               "root.OnEnable", "child.OnEnable"}));
}

TEST_F(SceneTest, InactiveObjectsDeferAwakeUntilFirstActive) {
  GameObject& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("Child", &parent.transform());
  child.AddComponent<Recorder>(j, "c");
  runtime.Step(0.02f);
  // The child is active itself, but its inactive parent holds back even Awake.
  EXPECT_TRUE(j.lines.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());

  parent.SetActive(true);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  j.lines.clear();
  parent.SetActive(false);
  parent.SetActive(true);  // woken once only
  // Switching off and on repeats OnDisable and OnEnable but not Awake.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(SceneTest, ChildMadeUnderAParentTakesItsPoseAndFollowsIt) {
  GameObject& parent = scene.CreateObject("Parent");
  // A quarter turn about y carries local +z onto world +x, so the child's local (0, 0, 2) lands at
  // (5 + 2, 1, -2).
  parent.transform().SetPositionAndRotation(Vector3(5, 1, -2), Euler(Vector3(0, 90, 0)));
  const Vector3 before = parent.transform().position();  // the parent's world pose is cached now
  GameObject& child = scene.CreateObject("Child", &parent.transform());
  EXPECT_EQ(child.transform().parent(), &parent.transform());
  EXPECT_EQ(parent.transform().GetChild(0), &child.transform());
  EXPECT_EQ(child.transform().position(), before) << "a fresh child keeps its local pose, at its parent";
  child.transform().SetLocalPosition(Vector3(0, 0, 2));
  EXPECT_LT(Distance(child.transform().position(), Vector3(7, 1, -2)), 1e-5f);

  // Read before the parent moves, so the check below sees only the change that comes from above
  // and not the child's own move.
  const uint32_t seen = child.transform().changeCount();
  parent.transform().SetPosition(Vector3(0, 0, 0));
  EXPECT_GT(child.transform().changeCount(), seen) << "watchers of the child hear that it moved";
  // The parent keeps its quarter turn at the origin, which leaves only the offset of 2 along x.
  EXPECT_LT(Distance(child.transform().position(), Vector3(2, 0, 0)), 1e-5f);
}

TEST_F(SceneTest, EnabledToggleStopsAndResumesTheFramePhases) {
  GameObject& o = scene.CreateObject("O");
  Recorder& r = o.AddComponent<Recorder>(j, "r");
  runtime.Step(0.02f);
  j.lines.clear();

  r.SetEnabled(false);
  EXPECT_FALSE(r.isActiveAndEnabled());
  // A whole frame passes while the component is off; it adds nothing to the expected list.
  runtime.Step(0.02f);
  r.SetEnabled(false);  // no second OnDisable
  r.SetEnabled(true);
  runtime.Step(0.02f);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.FixedUpdate", "r.Update",
                                               "r.LateUpdate"}))
      << "Start runs once in a component's life";
}

TEST_F(SceneTest, DisabledComponentStillWakesButIsNotEnabled) {
  GameObject& o = scene.CreateObject("O");
  o.SetActive(false);
  Recorder& r = o.AddComponent<Recorder>(j, "r");
  // Disabled while its object is still inactive, so the first activation finds a component that
  // may wake but not be enabled. OnEnable, Start and the frame phases all stay away.
  r.SetEnabled(false);
  o.SetActive(true);
  runtime.Step(0.02f);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"r.Awake"}));
}

TEST_F(SceneTest, StartRunsBeforeTheFirstPhysicsStepEvenWhenAddedMidFrame) {
  struct Spawner : Component {
    Journal* j = nullptr;
    bool done = false;
    void FixedUpdate() override {
      // The flag keeps the second physics step from adding another recorder.
      if (!done) gameObject().AddComponent<Recorder>(*j, "late");
      done = true;
    }
  };
  GameObject& o = scene.CreateObject("O");
  // The journal is set after the component is added, which is in time because FixedUpdate first
  // runs inside the Step below.
  o.AddComponent<Spawner>().j = &j;
  runtime.Step(0.04f);  // two physics steps: the one added in the first starts before the second
  // One FixedUpdate is expected, not two: the step that added the component does not run it, and
  // Start comes before the next one.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.FixedUpdate",
                                               "late.Update", "late.LateUpdate"}));
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrameAndReferencesThenReadAsNone) {
  GameObject& hero = scene.CreateObject("Hero");
  GameObject& skate = scene.CreateObject("Skate", &hero.transform());
  Recorder& r = skate.AddComponent<Recorder>(j, "skate");
  // References to a parent, its child, a component and a transform, because destroying the parent
  // has to empty all four.
  Ref<GameObject> heroRef(hero), skateRef(skate);
  Ref<Recorder> recorderRef(r);
  Ref<Transform> transformRef(skate.transform());
  runtime.Step(0.02f);
  j.lines.clear();

  scene.Destroy(hero);
  scene.Destroy(hero);  // twice is harmless
  // The object stays in memory until the frame ends, so references still see it although lookups
  // no longer do.
  EXPECT_TRUE(heroRef);
  EXPECT_TRUE(hero.IsDestroying());
  EXPECT_EQ(scene.Find("Hero"), nullptr) << "an object being destroyed is not found by name";

  runtime.Step(0.02f);  // the skate still runs this frame, then goes
  EXPECT_EQ(j.lines, (std::vector<std::string>{"skate.FixedUpdate", "skate.Update", "skate.LateUpdate",
                                               "skate.OnDisable", "skate.OnDestroy"}));
  EXPECT_FALSE(heroRef);
  EXPECT_FALSE(skateRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(recorderRef.Get(), nullptr);
  // The skate was never destroyed by name; it went with its parent, so the scene is empty.
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyingOneComponentKeepsItsObject) {
  GameObject& o = scene.CreateObject("O");
  Recorder& a = o.AddComponent<Recorder>(j, "a");
  o.AddComponent<Recorder>(j, "b");
  Ref<Recorder> refA(a);
  runtime.Step(0.02f);
  j.lines.clear();
  scene.Destroy(a);
  // Only the second recorder, "b", can answer here, since "a" is already being destroyed.
  EXPECT_EQ(o.GetComponent<Recorder>()->TypeName(), "Recorder");
  EXPECT_EQ(o.GetComponents<Recorder>().size(), 1u) << "a component being destroyed is not returned";
  runtime.Step(0.02f);
  EXPECT_FALSE(refA);
  EXPECT_EQ(o.components().size(), 1u);
  // Each phase runs over all components before the next phase begins, and "a" takes part in the
  // full frame before it goes.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                               "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, ComponentsRunInTheOrderTheyWereEnabled) {
  GameObject& o = scene.CreateObject("O");
  Recorder& first = o.AddComponent<Recorder>(j, "1");
  o.AddComponent<Recorder>(j, "2");
  runtime.Step(0.02f);
  first.SetEnabled(false);
  // Enabling puts the component at the end of the run order, whatever its place on the object.
  first.SetEnabled(true);  // now enabled after "2"
  j.lines.clear();
  runtime.Step(0.02f);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"2.FixedUpdate", "1.FixedUpdate", "2.Update", "1.Update",
                                               "2.LateUpdate", "1.LateUpdate"}));
}

TEST_F(SceneTest, LookupsKeepCreationOrderWhileManyObjectsAreDestroyed) {
  std::vector<GameObject*> made;
  // Numbers 3, 13, 23 and 33 share the name "twin", so finding by name has to pick among several.
  for (int i = 0; i < 40; ++i) made.push_back(&scene.CreateObject(i % 10 == 3 ? "twin" : "o" + std::to_string(i)));
  GameObject& child = scene.CreateObject("child", &made[39]->transform());
  // The child gets its recorder before objects 13 and 23 do, so a lookup in the order of adding
  // would find the wrong one first.
  child.AddComponent<Recorder>(j, "child");
  made[13]->AddComponent<Recorder>(j, "13");
  made[23]->AddComponent<Recorder>(j, "23");

  // Destroyed in an order that leaves holes everywhere, some now and some at the frame's end.
  for (int i = 0; i < 40; i += 2)
    if (i % 10 != 3) scene.DestroyImmediate(*made[i]);
  scene.Destroy(*made[1]);
  scene.Destroy(*made[5]);
  scene.DestroyImmediate(*made[3]);  // the first twin
  // One frame lets the two deferred destroys, objects 1 and 5, take effect.
  runtime.Step(0.02f);

  // 40 objects and one child, less the 20 even ones and the odd ones 1, 3 and 5, leaves 18. No
  // even number ends in 3, so every even object went.
  EXPECT_EQ(scene.ObjectCount(), 40u + 1 - 20 - 3);
  EXPECT_EQ(scene.Find("twin"), made[13]) << "the earliest remaining object of a name";
  // Object 13 is the earliest remaining one with a recorder, and it is a "twin".
  EXPECT_EQ(scene.FindObjectOfType<Recorder>()->gameObject().name(), "twin");
  std::vector<std::string> roots;
  for (GameObject* r : scene.RootObjects()) roots.push_back(r->name());
  // The 17 odd numbers from 7 to 39, in creation order. The child is missing because it hangs
  // below object 39.
  EXPECT_EQ(roots, (std::vector<std::string>{"o7", "o9", "o11", "twin", "o15", "o17", "o19", "o21", "twin", "o25",
                                             "o27", "o29", "o31", "twin", "o35", "o37", "o39"}));

  // Objects made and destroyed after the list was squeezed still find their places.
  GameObject& late = scene.CreateObject("late");
  scene.DestroyImmediate(*made[39]);
  // The child went with object 39, its parent.
  EXPECT_EQ(scene.Find("child"), nullptr);
  EXPECT_EQ(scene.Find("late"), &late);
  for (GameObject* r : scene.RootObjects()) scene.DestroyImmediate(*r);
  EXPECT_EQ(scene.ObjectCount(), 0u);
  EXPECT_EQ(scene.Find("twin", true), nullptr);
}

namespace {
// A recorder whose type is marked presentation-only.
class PictureOnly : public Recorder {
 public:
  using Recorder::Recorder;
};
}  // namespace

// With presentation off a marked type's phases are skipped, and only those; its lifecycle
// runs as ever, so switching presentation on again finds it started and running.
TEST_F(SceneTest, PresentationOffSkipsOnlyTheMarkedTypesPhases) {
  Presentation::Mark<PictureOnly>();
  // The switch is static, so it has to be on again before the test ends or later tests would run
  // without presentation.
  Presentation::SetOn(false);
  GameObject& o = scene.CreateObject("o");
  o.AddComponent<PictureOnly>(j, "p");
  o.AddComponent<Recorder>(j, "r");
  runtime.Step(0.02f);
  // The marked component wakes, is enabled and starts in its normal turn; only its three frame
  // phases are absent.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable", "r.Awake", "r.OnEnable", "p.Start", "r.Start",
                                               "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  j.lines.clear();
  Presentation::SetOn(true);
  runtime.Step(0.02f);
  // No second Start appears for "p", and it runs ahead of "r", the place it was enabled in.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.FixedUpdate", "r.FixedUpdate", "p.Update", "r.Update",
                                               "p.LateUpdate", "r.LateUpdate"}));

  // The mark moves with each component as the lists close up over those that left.
  GameObject& later = scene.CreateObject("later");
  later.AddComponent<Recorder>(j, "s");
  later.AddComponent<PictureOnly>(j, "q");
  // Starts both new components while presentation is on, so the last check sees frame phases only.
  runtime.Step(0.02f);
  // This removes "p" and "r" from ahead of "s" and "q", so the later two move to new places in the
  // lists.
  scene.DestroyImmediate(o);
  Presentation::SetOn(false);
  // Clearing after the destroy also drops the OnDisable and OnDestroy lines it wrote.
  j.lines.clear();
  runtime.Step(0.02f);
  Presentation::SetOn(true);
  // Had the marks stayed at their old places, "s" would have been skipped and "q" run, since "p"
  // stood first and "r" second.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

namespace {
// Two unrelated classes that both answer to one interface, and a plain component.
class Tagged {
 public:
  virtual ~Tagged() = default;
  virtual std::string Label() const = 0;
};
class TaggedA final : public Component, public Tagged {
 public:
  explicit TaggedA(std::string label) : label_(std::move(label)) {}
  std::string Label() const override { return label_; }

 private:
  std::string label_;
};
class TaggedB final : public Component, public Tagged {
 public:
  explicit TaggedB(std::string label) : label_(std::move(label)) {}
  std::string Label() const override { return label_; }

 private:
  std::string label_;
};
// Does not answer to Tagged, so it must never turn up in the interface lookups.
class Plain final : public Component {};

std::vector<std::string> Labels(const std::vector<Tagged*>& found) {
  std::vector<std::string> out;
  for (Tagged* t : found) out.push_back(t->Label());
  return out;
}
}  // namespace

// Type lookups answer as a walk of every object in creation order would, each object's
// components in its order, however the components came and went.
TEST_F(SceneTest, TypeLookupsFollowObjectsAndComponentsThroughTheirLives) {
  GameObject& first = scene.CreateObject("first");
  GameObject& second = scene.CreateObject("second");
  // Made after "second" although it hangs under "first", so creation order and tree order give
  // different answers.
  GameObject& child = scene.CreateObject("child", &first.transform());
  first.AddComponent<Plain>();
  // Asked before any component of the interface exists: classes met later still answer.
  EXPECT_EQ(scene.FindObjectOfType<Tagged>(), nullptr);
  // Components are added out of object order on purpose: results must follow the objects, not the
  // time of adding.
  second.AddComponent<TaggedB>("second.b");
  first.AddComponent<TaggedA>("first.a");
  child.AddComponent<TaggedB>("child.b");
  first.AddComponent<TaggedB>("first.b");  // added last, found with its object
  EXPECT_EQ(Labels(scene.FindObjectsOfType<Tagged>()),
            (std::vector<std::string>{"first.a", "first.b", "second.b", "child.b"}));
  EXPECT_EQ(scene.FindObjectOfType<Tagged>()->Label(), "first.a");
  // The concrete type finds three: the ones on "first", "second" and "child".
  EXPECT_EQ(scene.FindObjectsOfType<TaggedB>().size(), 3u);
  EXPECT_EQ(scene.FindObjectOfType<Plain>(), first.GetComponent<Plain>());

  // Inactive objects count only when asked for; a component being destroyed never does.
  first.SetActive(false);
  // The child is under "first" and goes inactive with it, which leaves only "second.b".
  EXPECT_EQ(Labels(scene.FindObjectsOfType<Tagged>()), (std::vector<std::string>{"second.b"}));
  EXPECT_EQ(Labels(scene.FindObjectsOfType<Tagged>(true)),
            (std::vector<std::string>{"first.a", "first.b", "second.b", "child.b"}));
  scene.Destroy(*first.GetComponent<TaggedA>());
  // The destroy is still pending here, yet the lookup already passes on to the next component of
  // the same object.
  EXPECT_EQ(scene.FindObjectOfType<Tagged>(true)->Label(), "first.b");
  runtime.Step(0.02f);
  EXPECT_EQ(Labels(scene.FindObjectsOfType<Tagged>(true)), (std::vector<std::string>{"first.b", "second.b", "child.b"}));

  // Destroyed objects take their components (and their children's) with them, and the
  // objects made after them keep their places.
  GameObject& third = scene.CreateObject("third");
  third.AddComponent<TaggedA>("third.a");
  scene.DestroyImmediate(first);
  // The child was destroyed along with "first", so "child.b" is gone as well.
  EXPECT_EQ(Labels(scene.FindObjectsOfType<Tagged>(true)), (std::vector<std::string>{"second.b", "third.a"}));
  // The only Plain was on "first", so even a lookup that counts inactive objects finds none.
  EXPECT_EQ(scene.FindObjectOfType<Plain>(true), nullptr);
  for (GameObject* r : scene.RootObjects()) scene.DestroyImmediate(*r);
  EXPECT_TRUE(scene.FindObjectsOfType<Tagged>(true).empty());
}

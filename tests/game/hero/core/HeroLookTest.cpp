/*
 * Checks the visible hero: the body inside its ragdoll, the looks on the skates, and how both
 * change with the shop selection, death and ground contact. HeroScene builds the hero, and SetUp
 * runs ten frames so that the leg IK is ready before a test looks at it. FakeSelection stands in
 * for the shop: Select stores a prefab and calls its listeners, after which the looks updater
 * swaps the models. The remaining tests call the core's state methods directly and inspect the
 * transforms and particles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/animation/LegIK.h"
#include "game/hero/look/HeroBodyBuilder.h"
#include "tests/game/hero/core/HeroScene.h"

using namespace engine;

namespace {

// A shop category's selected item, as the shop's item variables offer it.
class FakeSelection : public Object, public Orvn::IShopItemSelection {
 public:
  Prefab look;
  // An empty prefab is reported as null, meaning nothing is selected, and the hero then wears the
  // default look.
  const Prefab* SelectedRepresentationPrefab() const override { return look ? &look : nullptr; }
  int AddSelectionListener(std::function<void()> onChanged) override {
    // Ids start at 1 and are not reused, so removing an old id can't drop a newer listener.
    listeners[++next] = std::move(onChanged);
    return next;
  }
  void RemoveSelectionListener(int id) override { listeners.erase(id); }
  // The look is stored before the listeners run, because they may ask for it at once. A listener
  // must not remove itself during the call, as erasing its entry would break the loop over the
  // map.
  void Select(Prefab p) {
    look = std::move(p);
    for (auto& [id, fn] : listeners) fn();
  }
  std::map<int, std::function<void()>> listeners;
  int next = 0;
};

struct HeroLookTest : heroscene::HeroScene {
  void SetUp() override {
    Build();
    Frames(10);  // past the body's IK set-up
  }
  // The body hangs directly under its ragdoll root, so replacing the body has to remove this
  // parent as well.
  Transform* RagdollRoot() const { return hero.core->Representation()->transform().parent(); }
};

TEST_F(HeroLookTest, DefaultBodyIsPinnedToTheSkatesInsideItsRagdoll) {
  Orvn::CharacterRepresentation* body = hero.core->Representation();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(RagdollRoot(), nullptr);
  EXPECT_EQ(RagdollRoot()->gameObject().GetComponent<Ragdoll>(), hero.core->ragdoll.Get());
  EXPECT_EQ(hero.core->ragdoll->mode(), Ragdoll::Mode::Kinematic);
  EXPECT_EQ(RagdollRoot()->parent(), hero.core->characterRepresentationHolder.Get());
  for (Orvn::RollerSkateCore* skate : hero.core->rollerSkates()) {
    ASSERT_NE(skate->representation.Get(), nullptr);
    // The attach point takes its offset from the body, so a body with other feet still sits
    // correctly on the same skates.
    EXPECT_EQ(skate->FootAttachPoint()->localPosition(), body->FeetSnapOffset());
  }
  ASSERT_NE(body->IkController(), nullptr);
  // Each leg aims at the attach point of the skate on its own side, which is what pins the feet.
  EXPECT_EQ(body->IkController()->leftLeg.target.Get(), hero.left->FootAttachPoint());
  EXPECT_EQ(body->IkController()->rightLeg.target.Get(), hero.right->FootAttachPoint());
}

TEST_F(HeroLookTest, UpdaterFollowsTheShopSelectionAndDropsTheOldLooks) {
  FakeSelection character, skates;
  // The selections are exchanged while the updater is off, and switching it on lets it listen to
  // the new ones.
  hero.looks->SetEnabled(false);
  hero.looks->selectedCharacter = &character;
  hero.looks->selectedSkates = &skates;
  hero.looks->SetEnabled(true);  // nothing selected: the defaults again
  Frames(1);

  // These references turn false once their object is destroyed, where a raw pointer would be left
  // dangling.
  Ref<Transform> oldRoot(RagdollRoot());
  Ref<Orvn::RollerSkateRepresentation> oldSkate(hero.left->representation.Get());
  character.Select(Orvn::HeroBodyBuilder::BodyPrefab({.name = "Red"}));
  skates.Select(Orvn::HeroBodyBuilder::SkatePrefab({.name = "Blue"}));
  Frames(1);
  EXPECT_FALSE(oldRoot) << "the old body goes with its ragdoll root";
  EXPECT_FALSE(oldSkate);
  ASSERT_NE(hero.core->Representation(), nullptr);
  EXPECT_EQ(hero.core->Representation()->gameObject().name(), "Hero Red(Clone)");
  EXPECT_EQ(hero.left->representation->gameObject().name(), "Skates Blue(Clone)");
  EXPECT_EQ(hero.right->representation->gameObject().name(), "Skates Blue(Clone)");

  // A template without the expected look changes nothing.
  Ref<Orvn::CharacterRepresentation> red(hero.core->Representation());
  character.Select(Prefab{"Empty", [](GameObject&) {}});
  Frames(1);
  EXPECT_EQ(hero.core->Representation(), red.Get());

  // Switching the updater off must take its listeners away from both selections, which are locals
  // and end with this test.
  hero.looks->SetEnabled(false);
  EXPECT_TRUE(character.listeners.empty());
  EXPECT_TRUE(skates.listeners.empty());
}

TEST_F(HeroLookTest, SkatesFollowTheLegsWhileDeadAndComeBackOnReset) {
  hero.core->OnDeadStateBegan();
  Transform* leftCalf = hero.core->Representation()->IkController()->leftLeg.calf.Get();
  ASSERT_NE(leftCalf, nullptr);
  // While dead, the skate's holder hangs from the calf, so the skate moves with the ragdoll's leg
  // instead of with the hero.
  EXPECT_EQ(hero.left->RepresentationHolder()->parent(), leftCalf);
  EXPECT_FALSE(hero.left->representation->DepthMask()->gameObject().activeSelf());
  Frames(20);
  hero.core->OnDeadStateEnded();
  // Reset must put back the parent, the zero offset and the depth mask, or the next run would
  // start with skates out of place.
  hero.core->ResetCharacter(0.0);
  Transform* holder = hero.left->RepresentationHolder();
  EXPECT_EQ(holder->parent(), &hero.left->transform());
  EXPECT_EQ(holder->localPosition(), Vector3(0.0f));
  EXPECT_TRUE(hero.left->representation->DepthMask()->gameObject().activeSelf());
}

// The wheels' sparkles fly with the trail: grounded only, and those in the air live out their time.
TEST_F(HeroLookTest, SparklesFlyOnlyWhileGrounded) {
  for (Orvn::RollerSkateCore* skate : hero.core->rollerSkates()) {
    ASSERT_NE(skate->representation->sparkles.Get(), nullptr);
  }
  ParticleSystem& sparkles = *hero.left->representation->sparkles;
  // The state methods are called in the order of a real change of state: grounded begins and ends,
  // then airborne begins.
  hero.core->OnGroundedStateBegan();
  Frames(20);
  EXPECT_TRUE(sparkles.emitting);
  EXPECT_FALSE(sparkles.particles().empty());
  hero.core->OnGroundedStateEnded();
  hero.core->OnAirborneStateBegan();
  // Emission stops at once, but existing particles are not deleted. They are gone after the 60
  // frames below.
  EXPECT_FALSE(sparkles.emitting);
  EXPECT_FALSE(hero.left->representation->Trail()->emitting);
  Frames(60);
  EXPECT_TRUE(sparkles.particles().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Of this scene only: the list is the process's.
std::vector<std::string> EnabledNames(const Scene& scene) {
  std::vector<std::string> out;
  for (const MeshRenderer* r : MeshRenderer::Enabled())
    if (&r->gameObject().scene() == &scene) out.push_back(r->gameObject().name());
  return out;
}

}  // namespace

// The front end draws in the order renderers were enabled; a level's renderers going at once
// (and coming back) must keep that order for the rest.
TEST(MeshRenderer, EnabledListKeepsTheEnableOrderAsRenderersComeAndGo) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  std::vector<GameObject*> objects;
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
    objects.push_back(&scene.CreateObject(name));
    objects.back()->AddComponent<MeshRenderer>();
  }
  EXPECT_EQ(EnabledNames(scene), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));

  objects[1]->SetActive(false);
  objects[3]->SetActive(false);
  objects[1]->SetActive(true);  // enabled again: goes to the end
  EXPECT_EQ(EnabledNames(scene), (std::vector<std::string>{"a", "c", "e", "f", "b"}));

  // More than half gone between two reads (the list squeezes itself meanwhile).
  for (size_t i : {0u, 2u, 4u, 5u}) scene.DestroyImmediate(*objects[i]);
  objects[3]->SetActive(true);
  EXPECT_EQ(EnabledNames(scene), (std::vector<std::string>{"b", "d"}));
  objects[1]->SetActive(false);
  objects[3]->SetActive(false);
  EXPECT_TRUE(EnabledNames(scene).empty());
}

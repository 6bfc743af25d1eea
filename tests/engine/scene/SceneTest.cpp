#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Journal {
  std::vector<std::string> lines;
};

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
  Journal j;
  GameObject& hero = scene.CreateObject("Hero");
  hero.AddComponent<Recorder>(j, "a");
  runtime.Step(0.02f);
  scene.Destroy(hero);
  runtime.Step(0.02f);
  std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                       "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                                       "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(j.lines, expected);
}

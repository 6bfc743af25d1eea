#pragma once
// A template (prefab): a named recipe that builds an object tree. Instantiating
// runs the recipe on a fresh root that stays inactive until the recipe is done,
// so components wake up only once the whole tree exists.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine

#pragma once
// The splash scene's controller: loads the main scene in the background and
// moves the splash bar: 0.2 while the main scene loads, 0.5 once it is loaded,
// then with the first level's generation up to 1; then unloads the splash.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/ProgressBar.h"

namespace Orvn {

class SplashScreenController final : public engine::Component {
 public:
  static constexpr const char* kSplashSceneName = "SplashScreen";

  std::string mainSceneName = "Main";
  engine::Ref<engine::ProgressBar> progressBarPro;

  void Start() override;
  std::string TypeName() const override { return "SplashScreenController"; }

 private:
  engine::Routine LoadMainScene();
  void SetBar(float value);
};

}  // namespace Orvn

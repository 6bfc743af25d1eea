#pragma once
// A colour filter over a camera's finished picture: hue turn, contrast, brightness and
// saturation. The game side makes the material and writes the pass's values into it; the
// front end runs the shader named by `Shader` with them, once per drawn frame.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Orvn {

class ImageFilter : public engine::Component {
 public:
  static constexpr const char* kHueCos = "_HueCos";
  static constexpr const char* kHueSin = "_HueSin";
  static constexpr const char* kHueVector = "_HueVector";
  static constexpr const char* kContrast = "_Contrast";
  static constexpr const char* kBrightness = "_Brightness";
  static constexpr const char* kSaturation = "_Saturation";
  static constexpr const char* kScrRes = "_ScrRes";
  // The shader of ours that takes these values.
  static constexpr const char* kShaderName = "Skateline/ImageFilter";

  int32_t Hue = 0;  // degrees
  float Contrast = 0.0f;
  float Brightness = 0.0f;
  float Saturation = 0.0f;
  std::string Shader;
  // Made from Shader on the first frame; never saved anywhere.
  std::unique_ptr<engine::Material> material;

  void Start() override;
  // Writes this pass's values into the material; false without one (nothing is drawn).
  // The screen size is read at every pass, so a resized window is seen at once.
  bool OnRenderImage();
  std::string TypeName() const override { return "ImageFilter"; }
};

}  // namespace Orvn

#pragma once
// A masked blur over the picture drawn so far: pass 0 blurs the source into a temporary image
// of half the screen's size, pass 1 blends source and blur through the mask into the
// destination. The game side makes the material and writes the pass's values and texture
// names into it; the front end runs the shader named by `Shader`.
//
// Behind a pop-up it sits on the pop-up's backdrop: the front end runs it when it reaches that
// backdrop, so the scene and every screen beneath the pop-up are blurred, the pop-up is not.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

class BlurMask : public engine::Component {
 public:
  static constexpr const char* kScrRes = "_ScrRes";
  static constexpr const char* kBlurTex = "_BlurTex";
  static constexpr const char* kMaskTex = "_MaskTex";
  static constexpr const char* kShaderName = "Skateline/BlurMask";
  // The name "_BlurTex" is given: the front end's temporary image of this pass.
  static constexpr const char* kTemporaryImage = "BlurMask.Temporary";
  // Masks the front end knows: "" or "White" blur everything; "Vignette" keeps the middle
  // sharper than the edges.
  static constexpr const char* kVignetteMask = "Vignette";

  struct TemporaryImage {
    int width = 0, height = 0;
  };

  float BlurAmount = 2.0f;
  std::string Shader;
  std::unique_ptr<engine::Material> material;
  std::string maskTexture;

  void Start() override;
  // Writes this pass's values into the material and says how large the temporary image is;
  // nothing without a material. The screen size is read at every pass (a resize is seen).
  std::optional<TemporaryImage> OnRenderImage();
  std::string TypeName() const override { return "BlurMask"; }
};

// Blurs what lies behind a pop-up: the blur on the pop-up's backdrop, with our shader.
BlurMask& BlurBehind(engine::GameObject& backdrop, float amount = 2.0f);

}  // namespace Orvn

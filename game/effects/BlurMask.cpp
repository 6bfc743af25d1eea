/*
 * Makes the blur material once in Start and refills its values at each render pass, which returns
 * no image size while there is no material.
 */
#include "game/effects/BlurMask.h"

#include "engine/render/Screen.h"

namespace Orvn {

void BlurMask::Start() {
  if (!Shader.empty()) material = std::make_unique<engine::Material>(Shader);
}

std::optional<BlurMask::TemporaryImage> BlurMask::OnRenderImage() {
  engine::Material* m = material.get();
  if (!m) return std::nullopt;
  const int width = engine::Screen::width(), height = engine::Screen::height();
  // BlurAmount is sent as a fraction of each screen side: 2 on a 1920 by 1080 screen gives about
  // 0.00104 and 0.00185.
  m->SetColorProperty(kScrRes,
                      {BlurAmount / static_cast<float>(width), BlurAmount / static_cast<float>(height), 0.0f, 0.0f});
  m->SetTexture(kBlurTex, kTemporaryImage);
  m->SetTexture(kMaskTex, maskTexture);
  // Integer halves, so an odd height of 1081 gives 540.
  return TemporaryImage{width / 2, height / 2};
}

BlurMask& BlurBehind(engine::GameObject& backdrop, float amount) {
  auto& blur = backdrop.AddComponent<BlurMask>();
  // Start makes the material from this name, so it has to be set before Start runs.
  blur.Shader = BlurMask::kShaderName;
  blur.BlurAmount = amount;
  return blur;
}

}  // namespace Orvn

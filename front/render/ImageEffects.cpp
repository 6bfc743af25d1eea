/*
 * Applies the game's filter and blur components to the picture already drawn in the window. Each
 * run copies the back buffer into source_, because a shader cannot sample the window itself, and
 * then draws a full-screen triangle back over it. The filter needs one pass; the blur goes through
 * a smaller temporary image and is then blended with the source by a mask. Parameters come from
 * each component's material, and the source and temporary textures are kept until their size
 * changes. The GL context must be current for the whole life of the object.
 */
#include "front/render/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/effects/BlurMask.h"
#include "game/effects/ImageFilter.h"

namespace front {
namespace {

// One triangle over the whole target; uv from the vertex index.
const char* kFullScreenVertex = R"(#version 330 core
out vec2 uv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Hue turns about the grey diagonal (_HueVector), then contrast about mid grey, brightness,
// and saturation away from the pixel's luminance.
const char* kFilterFragment = R"(#version 330 core
in vec2 uv;
out vec4 outColor;
uniform sampler2D _MainTex;
uniform float _HueCos, _HueSin, _Contrast, _Brightness, _Saturation;
uniform vec4 _HueVector, _ScrRes;
void main() {
  vec3 c = texture(_MainTex, uv).rgb;
  vec3 k = _HueVector.xyz;
  c = c * _HueCos + cross(k, c) * _HueSin + k * dot(k, c) * (1.0 - _HueCos);
  c = (c - 0.5) * _Contrast + 0.5 + _Brightness;
  float luminance = dot(c, vec3(0.299, 0.587, 0.114));
  c = mix(vec3(luminance), c, _Saturation);
  outColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Pass 0: a 5 x 5 Gaussian, taps _ScrRes apart twice over (the target is half size).
const char* kBlurFragment = R"(#version 330 core
in vec2 uv;
out vec4 outColor;
uniform sampler2D _MainTex;
uniform vec4 _ScrRes;
void main() {
  const float w[5] = float[5](1.0, 4.0, 6.0, 4.0, 1.0);
  vec3 sum = vec3(0.0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      sum += w[x] * w[y] * texture(_MainTex, uv + vec2(x - 2, y - 2) * _ScrRes.xy * 2.0).rgb;
  outColor = vec4(sum / 256.0, 1.0);
}
)";

// Pass 1: the source where the mask is black, the blur where it is white.
const char* kBlendFragment = R"(#version 330 core
in vec2 uv;
out vec4 outColor;
uniform sampler2D _MainTex, _BlurTex, _MaskTex;
uniform float uFade;
void main() {
  float m = texture(_MaskTex, uv).r * uFade;
  outColor = vec4(mix(texture(_MainTex, uv).rgb, texture(_BlurTex, uv).rgb, m), 1.0);
}
)";

// The texture has a single level, so the minifying filter must be one without mipmaps or the
// texture would be incomplete. Clamping makes blur taps beyond the border repeat the edge pixel
// instead of bringing in the opposite side. With null pixels the contents are undefined until
// something is written. The new texture stays bound on the active unit.
GLuint MakeEffectTexture(int w, int h, GLenum internal, GLenum format, const void* pixels) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// The pass state every effect wants and the interface's drawing does not leave.
void EffectPassState(int width, int height) {
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Set for each pass because the blur pass draws into a target of another size than the window.
  glViewport(0, 0, width, height);
}

// The program must already be in use, since glUniform1i writes to the current one. The given unit
// stays active afterwards.
void BindEffectTexture(ShaderProgram& p, const char* name, int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(p.Uniform(name), unit);
}

}  // namespace

ImageEffects::ImageEffects() {
  filter_ = std::make_unique<ShaderProgram>(kFullScreenVertex, kFilterFragment);
  blur_ = std::make_unique<ShaderProgram>(kFullScreenVertex, kBlurFragment);
  blend_ = std::make_unique<ShaderProgram>(kFullScreenVertex, kBlendFragment);
  // Core profile refuses to draw without a vertex array bound, even though the vertices come from
  // gl_VertexID and no attributes exist.
  glGenVertexArrays(1, &vao_);
  const unsigned char white = 255;
  // A single texel reads as 1.0 everywhere, so as a mask it gives the blur full weight across the
  // window.
  white_ = MakeEffectTexture(1, 1, GL_R8, GL_RED, &white);
  // Sharper in the middle, where the pop-up's box sits, fully blurred at the edges.
  constexpr int kSide = 64;
  // Rows of 64 bytes are a multiple of four, which suits GL's default unpack alignment.
  std::vector<unsigned char> v(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = (x + 0.5f) / kSide - 0.5f, dy = (y + 0.5f) / kSide - 0.5f;
      // Distance is in fractions of the texture's side: up to 0.15 from the centre gives 0, and
      // from 0.6 on gives 1.
      const float d = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.15f) / 0.45f, 0.0f, 1.0f);
      // A smoothstep lifted to the range 0.5 to 1, so even the centre gets half the blur. At
      // distance 0.375, d is 0.5, the curve gives 0.5, and the byte is 255 * 0.75 = 191.
      v[y * kSide + x] = static_cast<unsigned char>(255.0f * (0.5f + 0.5f * d * d * (3 - 2 * d)));
    }
  vignette_ = MakeEffectTexture(kSide, kSide, GL_R8, GL_RED, v.data());
}

ImageEffects::~ImageEffects() {
  // glDeleteTextures skips zero names, so textures that were never made need no test.
  GLuint textures[] = {source_, temporary_, white_, vignette_};
  glDeleteTextures(4, textures);
  if (temporaryFbo_) glDeleteFramebuffers(1, &temporaryFbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Names other than the vignette's fall back to the plain white mask.
GLuint ImageEffects::MaskTexture(const std::string& name) const {
  return name == Orvn::BlurMask::kVignetteMask ? vignette_ : white_;
}

void ImageEffects::GrabSource(int width, int height) {
  // The texture is reused from frame to frame and rebuilt only when the window's size changes,
  // since the copy below needs matching dimensions.
  if (!source_ || width != sourceWidth_ || height != sourceHeight_) {
    if (source_) glDeleteTextures(1, &source_);
    source_ = MakeEffectTexture(width, height, GL_RGB8, GL_RGB, nullptr);
    sourceWidth_ = width;
    sourceHeight_ = height;
  }
  // The copy reads from the read framebuffer, so the window is bound there whatever an earlier
  // pass left.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, source_);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

void ImageEffects::RunCameraEffects(int width, int height) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Filters stack in the order GetComponents returns them: each run grabs the window again and so
  // starts from the previous filter's result.
  for (Orvn::ImageFilter* f : camera->gameObject().GetComponents<Orvn::ImageFilter>())
    if (f->isActiveAndEnabled()) Run(*f, width, height);
}

void ImageEffects::Run(Orvn::ImageFilter& filter, int width, int height) {
  // The material is dereferenced only after OnRenderImage has returned true.
  if (width <= 0 || height <= 0 || !filter.OnRenderImage()) return;
  const engine::Material& m = *filter.material;
  if (m.name() != Orvn::ImageFilter::kShaderName) return;  // no shader of ours by that name
  // Must come before the draw, which overwrites the picture it copies.
  GrabSource(width, height);
  EffectPassState(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ShaderProgram& p = *filter_;
  p.Use();
  BindEffectTexture(p, "_MainTex", 0, source_);
  // Each constant names both the material property and the shader uniform, so the two spellings
  // have to stay the same.
  for (const char* f : {Orvn::ImageFilter::kHueCos, Orvn::ImageFilter::kHueSin, Orvn::ImageFilter::kContrast,
                        Orvn::ImageFilter::kBrightness, Orvn::ImageFilter::kSaturation})
    p.Set(f, m.GetFloat(f));
  p.Set(Orvn::ImageFilter::kHueVector, m.GetColorProperty(Orvn::ImageFilter::kHueVector));
  p.Set(Orvn::ImageFilter::kScrRes, m.GetColorProperty(Orvn::ImageFilter::kScrRes));
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Blurs the window's picture in two draws and mixes it in by mask times fade. An empty result from
// OnRenderImage, or a size below 1, leaves the window as it was.
void ImageEffects::Run(Orvn::BlurMask& blur, int width, int height, float fade) {
  if (width <= 0 || height <= 0) return;
  const std::optional<Orvn::BlurMask::TemporaryImage> size = blur.OnRenderImage();
  if (!size || size->width < 1 || size->height < 1) return;
  const engine::Material& m = *blur.material;
  if (m.name() != Orvn::BlurMask::kShaderName) return;
  GrabSource(width, height);
  // The temporary image: half the screen, the source's format, no depth; its old contents
  // are never read (pass 0 covers all of it).
  if (!temporary_ || size->width != temporaryWidth_ || size->height != temporaryHeight_) {
    if (temporary_) glDeleteTextures(1, &temporary_);
    temporary_ = MakeEffectTexture(size->width, size->height, GL_RGB8, GL_RGB, nullptr);
    // The framebuffer object is made once; after a resize it just gets the new texture attached.
    if (!temporaryFbo_) glGenFramebuffers(1, &temporaryFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, temporaryFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, temporary_, 0);
    temporaryWidth_ = size->width;
    temporaryHeight_ = size->height;
  }
  glBindVertexArray(vao_);
  // Pass 0: the blur, into the temporary image.
  glBindFramebuffer(GL_FRAMEBUFFER, temporaryFbo_);
  // Uses the temporary image's size, because a window-sized viewport would leave only part of the
  // picture in it.
  EffectPassState(size->width, size->height);
  blur_->Use();
  BindEffectTexture(*blur_, "_MainTex", 0, source_);
  blur_->Set(Orvn::BlurMask::kScrRes, m.GetColorProperty(Orvn::BlurMask::kScrRes));
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Pass 1: source and blur through the mask, into the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  EffectPassState(width, height);
  blend_->Use();
  BindEffectTexture(*blend_, "_MainTex", 0, source_);
  // Linear filtering stretches the smaller blurred image over the window.
  BindEffectTexture(*blend_, Orvn::BlurMask::kBlurTex, 1, temporary_);
  // At 0 the source is redrawn unchanged. At 0.5 the white mask gives an even mix, while the
  // vignette's centre gives about a quarter blur.
  blend_->Set("uFade", std::clamp(fade, 0.0f, 1.0f));
  BindEffectTexture(*blend_, Orvn::BlurMask::kMaskTex, 2, MaskTexture(m.GetTexture(Orvn::BlurMask::kMaskTex)));
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // The last bind left unit 2 active; without this, a later glBindTexture that expects unit 0
  // would change the mask's unit.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace front

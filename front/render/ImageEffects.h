#pragma once
// The full-screen passes of the game's image effects, run over what the window holds so
// far: the colour filter on the main camera's picture (after the scene, before the
// interface) and the masked blur behind a pop-up (from inside the interface's drawing,
// where the pop-up's backdrop comes). The game side (game/effects) writes each pass's
// values into its material; this side runs our shaders with them.
#include <memory>

#include "engine/runtime/Runtime.h"
#include "front/gl/Gl.h"
#include "front/gl/ShaderProgram.h"

namespace Orvn {
class BlurMask;
class ImageFilter;
}  // namespace Orvn

namespace front {

class ImageEffects {
 public:
  ImageEffects();  // needs a current GL 3.3 context
  ~ImageEffects();
  ImageEffects(const ImageEffects&) = delete;
  ImageEffects& operator=(const ImageEffects&) = delete;

  // Every enabled ImageFilter on the main camera, in component order.
  void RunCameraEffects(int width, int height);
  void Run(Orvn::ImageFilter& filter, int width, int height);
  // `fade` (0..1) eases the blur in and out with the pop-up's own fade.
  void Run(Orvn::BlurMask& blur, int width, int height, float fade = 1.0f);

 private:
  // Copies the window's picture into source_ (reallocated when the size changes).
  void GrabSource(int width, int height);
  GLuint MaskTexture(const std::string& name) const;

  std::unique_ptr<ShaderProgram> filter_, blur_, blend_;
  GLuint vao_ = 0;
  GLuint source_ = 0;
  int sourceWidth_ = 0, sourceHeight_ = 0;
  GLuint temporary_ = 0, temporaryFbo_ = 0;
  int temporaryWidth_ = 0, temporaryHeight_ = 0;
  GLuint white_ = 0, vignette_ = 0;
};

}  // namespace front

#pragma once
// Draws every enabled WorldText of the scene as textured quads in the world, after
// the meshes: tested against their depth (a text behind a wall is hidden) but not
// written to it, farthest first, so overlapping labels blend instead of cutting
// holes in each other. Unlit and unfogged: a label is read, not seen.
#include <memory>
#include <vector>

#include "engine/render/WorldText.h"
#include "front/gl/Gl.h"
#include "front/gl/ShaderProgram.h"
#include "front/render/FontAtlas.h"
#include "front/render/ViewCamera.h"

namespace front {

struct TextVertex {
  engine::Vector3 position;
  float s, t;
  engine::Color color;
};

// The CPU side: two triangles per glyph (shadow first, then the text) of every
// enabled world text, farthest from the camera first. Usable without GL.
void CollectWorldTextVertices(const FontAtlas& font, const ViewCamera& camera, std::vector<TextVertex>& out);

class WorldTextRenderer {
 public:
  // Needs a current GL 3.3 context; throws std::runtime_error when the font cannot be read.
  explicit WorldTextRenderer(const std::string& fontPath = kUiFontPath);
  ~WorldTextRenderer();
  WorldTextRenderer(const WorldTextRenderer&) = delete;
  WorldTextRenderer& operator=(const WorldTextRenderer&) = delete;

  void Draw(const ViewCamera& camera, int width, int height);
  const FontAtlas& font() const { return font_; }

 private:
  FontAtlas font_;
  std::unique_ptr<ShaderProgram> shader_;
  GLuint texture_ = 0, vao_ = 0, vbo_ = 0;
  std::vector<TextVertex> vertices_;
};

}  // namespace front

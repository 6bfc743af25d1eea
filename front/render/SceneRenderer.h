#pragma once
// Draws every visible MeshRenderer of the runtime's scenes with one lit, fogged
// shader, then the world texts over them. Sky, fog and light come from the shader
// globals the game sets ("_SkyColor", "_FogColor", "_FogStart", "_FogEnd"), with
// calm defaults.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "front/gl/Gl.h"
#include "front/gl/ShaderProgram.h"
#include "front/render/TrailDrawer.h"
#include "front/render/ViewCamera.h"
#include "front/render/WorldTextRenderer.h"

namespace front {

struct DrawItem {
  engine::PrimitiveShape shape;
  engine::Matrix4 model;
  engine::Color color;
  float emission;
  bool unlit;
  bool depthOnly = false;
};

// The CPU side of a frame: what would be drawn, in order. Usable without GL.
void CollectDrawItems(const engine::Runtime& runtime, std::vector<DrawItem>& out);
engine::Color ResolveColor(const engine::Material* material);

// What a picture of a small stage (an item's icon) sets apart from the scene's look.
struct StageLook {
  engine::Color background{0.93f, 0.94f, 0.96f, 1.0f};
  float fogStart = 1000.0f;
  float fogEnd = 2000.0f;
};

class SceneRenderer {
 public:
  SceneRenderer();  // needs a current GL 3.3 context
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // With a stage look the sky and fog are its own, not the scene's.
  void Draw(const engine::Runtime& runtime, const ViewCamera& camera, int width, int height,
            const StageLook* stage = nullptr);

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
  };
  std::array<Mesh, 10> meshes_{};
  std::unique_ptr<ShaderProgram> shader_;
  // None when the font cannot be read: the scene is still drawn, without its texts.
  std::unique_ptr<WorldTextRenderer> texts_;
  std::unique_ptr<TrailDrawer> trails_;
  std::vector<DrawItem> items_;
};

}  // namespace front

#pragma once
// Draws every enabled line and trail as a ribbon facing the camera, and every particle in the
// world as a small square facing it. A trail's width runs
// from startWidth to endWidth from its newest point to its oldest and its colour follows its
// gradient by age (what the game's trail colour setters change); a line's run along it. Unlit, blended, and
// depth-tested without writing depth, so it never hides what lies behind it.
#include <memory>
#include <vector>

#include "front/gl/Gl.h"
#include "front/gl/ShaderProgram.h"
#include "front/render/ViewCamera.h"

namespace front {

class TrailDrawer {
 public:
  TrailDrawer();  // needs a current GL 3.3 context
  ~TrailDrawer();
  TrailDrawer(const TrailDrawer&) = delete;
  TrailDrawer& operator=(const TrailDrawer&) = delete;

  void Draw(const ViewCamera& camera, float aspect);

 private:
  std::unique_ptr<ShaderProgram> shader_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<float> vertices_;  // x, y, z, r, g, b, a
};

}  // namespace front

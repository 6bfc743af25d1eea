#include "front/render/TrailDrawer.h"

#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace front {
namespace {

const char* kTrailVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kTrailFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

TrailDrawer::TrailDrawer() {
  shader_ = std::make_unique<ShaderProgram>(kTrailVertex, kTrailFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

TrailDrawer::~TrailDrawer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void TrailDrawer::Draw(const ViewCamera& camera, float aspect) {
  vertices_.clear();
  auto vertex = [this](const engine::Vector3& p, const engine::Color& c) {
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
  };
  for (const engine::TrailRenderer* trail : engine::TrailRenderer::Enabled()) {
    if (!trail->gameObject().activeInHierarchy()) continue;
    const auto& points = trail->points();
    if (points.size() < 2) continue;
    // Two triangles per segment; the ribbon's side is across the segment and the view.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const engine::Vector3 a = points[i].position, b = points[i + 1].position;
      const engine::Vector3 along = b - a;
      engine::Vector3 side = glm::cross(along, camera.position - a);
      const float length = glm::length(side);
      if (length < 1e-6f) continue;
      side /= length;
      const float fa = trail->AgeFraction(points[i]), fb = trail->AgeFraction(points[i + 1]);
      const float wa = engine::Mathf::Lerp(trail->startWidth, trail->endWidth, fa) * 0.5f;
      const float wb = engine::Mathf::Lerp(trail->startWidth, trail->endWidth, fb) * 0.5f;
      const engine::Color ca = trail->colorGradient.Evaluate(fa), cb = trail->colorGradient.Evaluate(fb);
      vertex(a - side * wa, ca);
      vertex(a + side * wa, ca);
      vertex(b + side * wb, cb);
      vertex(a - side * wa, ca);
      vertex(b + side * wb, cb);
      vertex(b - side * wb, cb);
    }
  }
  if (vertices_.empty()) return;
  glDepthMask(GL_FALSE);
  shader_->Use();
  shader_->Set("uViewProjection", camera.ViewProjection(aspect));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / 7));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace front

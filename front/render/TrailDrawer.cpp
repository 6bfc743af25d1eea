/*
 * Rebuilds one triangle list on the CPU for each call, from lines, then trails, then particles,
 * and draws it with a single call. Everything is already in world space when it enters the list,
 * so the shader needs only the camera's matrix. Depth testing and blending are not switched on
 * here: SceneRenderer::Draw has done so before it calls Draw. Only depth writing is changed, and
 * it is put back at the end.
 */
#include "front/render/TrailDrawer.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"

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
  // The vertex layout is seven floats, position then colour, and must match the order in which
  // Draw's vertex helper appends them.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

// Deleting GL objects needs the context to be current still.
TrailDrawer::~TrailDrawer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void TrailDrawer::Draw(const ViewCamera& camera, float aspect) {
  vertices_.clear();
  auto vertex = [this](const engine::Vector3& p, const engine::Color& c) {
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
  };
  // One camera-facing quad from a to b, widths and colours at each end.
  auto segment = [&](const engine::Vector3& a, const engine::Vector3& b, float wa, float wb, const engine::Color& ca,
                     const engine::Color& cb) {
    // The cross product is perpendicular both to the segment and to the line of sight, which turns
    // the ribbon's flat side to the viewer. It vanishes when the ends coincide or the segment
    // points straight at the camera; such a segment is dropped, as dividing by its length would
    // fail.
    engine::Vector3 side = glm::cross(b - a, camera.position - a);
    const float length = glm::length(side);
    if (length < 1e-6f) return;
    side /= length;
    vertex(a - side * wa, ca);
    vertex(a + side * wa, ca);
    vertex(b + side * wb, cb);
    vertex(a - side * wa, ca);
    vertex(b + side * wb, cb);
    vertex(b - side * wb, cb);
  };
  for (const engine::LineRenderer* line : engine::LineRenderer::Enabled()) {
    const size_t n = line->positions.size();
    if (n < 2 || !line->gameObject().activeInHierarchy()) continue;
    for (size_t i = 0; i + 1 < n; ++i) {
      // The fraction counts points, not distance: with five points, segment 1 runs from 0.25 to
      // 0.5. The check for two points above keeps n - 1 from being zero. Widths are halved because
      // segment steps out to both sides, so a width of 0.4 becomes 0.2 each way.
      const float fa = static_cast<float>(i) / static_cast<float>(n - 1);
      const float fb = static_cast<float>(i + 1) / static_cast<float>(n - 1);
      segment(line->WorldPosition(i), line->WorldPosition(i + 1),
              engine::Mathf::Lerp(line->startWidth, line->endWidth, fa) * 0.5f,
              engine::Mathf::Lerp(line->startWidth, line->endWidth, fb) * 0.5f, line->colorGradient.Evaluate(fa),
              line->colorGradient.Evaluate(fb));
    }
  }
  for (const engine::TrailRenderer* trail : engine::TrailRenderer::Enabled()) {
    if (!trail->gameObject().activeInHierarchy()) continue;
    const auto& points = trail->points();
    if (points.size() < 2) continue;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      // Age, not the index, sets width and colour, so unevenly spaced points still fade evenly in
      // time.
      const float fa = trail->AgeFraction(points[i]), fb = trail->AgeFraction(points[i + 1]);
      segment(points[i].position, points[i + 1].position,
              engine::Mathf::Lerp(trail->startWidth, trail->endWidth, fa) * 0.5f,
              engine::Mathf::Lerp(trail->startWidth, trail->endWidth, fb) * 0.5f, trail->colorGradient.Evaluate(fa),
              trail->colorGradient.Evaluate(fb));
    }
  }
  // Particles as small squares facing the camera; a UI panel's own are drawn with the panel.
  const engine::Vector3 right = camera.rotation * engine::Vector3(1, 0, 0);
  // Taking the axes from the camera's rotation, not from the direction to each particle, makes all
  // squares parallel to the picture.
  const engine::Vector3 up = camera.rotation * engine::Vector3(0, 1, 0);
  for (const engine::ParticleSystem* ps : engine::ParticleSystem::Enabled()) {
    if (ps->particles().empty() || !ps->gameObject().activeInHierarchy()) continue;
    if (ps->gameObject().GetComponent<engine::UIRect>()) continue;
    const float half = ps->size * 0.5f;
    for (const auto& p : ps->particles()) {
      const engine::Vector3 c = ps->WorldPosition(p);
      const engine::Color colour = ps->ColorOf(p);
      // Here a and b are the lower corners, d and e the upper ones; the triangles a-b-e and a-e-d
      // share the diagonal.
      const engine::Vector3 a = c - right * half - up * half, b = c + right * half - up * half;
      const engine::Vector3 d = c - right * half + up * half, e = c + right * half + up * half;
      for (const engine::Vector3* v : {&a, &b, &e, &a, &e, &d}) vertex(*v, colour);
    }
  }
  // Leaving before any GL call keeps the state untouched when there is nothing to draw.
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
  // Must be restored, since glClear obeys this mask too and would otherwise skip the depth buffer
  // next frame.
  glDepthMask(GL_TRUE);
}

}  // namespace front

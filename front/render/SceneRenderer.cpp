/*
 * Gathers the enabled mesh renderers into a flat list and draws it with one shader, one draw call
 * per item. The constructor uploads each primitive once, at the index equal to its shape value,
 * and Draw looks it up by that value. Draw clears colour and depth, draws the meshes, then lets
 * trails and world texts blend over them; both test against the depth the meshes left, so they
 * must come last. Both also turn depth writing back on, without which the next clear would leave
 * the old depth in place.
 */
#include "front/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "front/render/PrimitiveMeshes.h"

namespace front {
namespace {

// The inverse transpose keeps normals perpendicular to their surface when uModel scales the axes
// unequally.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(transpose(inverse(uModel))) * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// A face looking straight up gets sky 1 and diffuse about 0.81 from Draw's light, so its
// brightness is 0.35 + 0.15 + 0.49 = 0.99; one looking straight down keeps only 0.35. uEmission
// removes the shading but not the fog, while uUnlit removes both. With fog from 60 to 220, a point
// 140 away is half fogged.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform float uEmission;
uniform float uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  float sky = 0.5 + 0.5 * n.y;
  vec3 lit = uColor.rgb * (0.35 + 0.15 * sky + 0.6 * diffuse);
  vec3 c = mix(lit, uColor.rgb, max(uUnlit, uEmission));
  float d = length(vWorld - uCameraPosition);
  float fog = clamp((d - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0) * (1.0 - uUnlit);
  fragColor = vec4(mix(c, uFogColor.rgb, fog), uColor.a);
}
)";

}  // namespace

// The order counts: the global tint multiplies first, then the light tint is blended over the
// result. The fallback for a missing light tint is c itself, so the blend then changes nothing.
engine::Color ResolveColor(const engine::Material* m) {
  if (!m) return engine::Colors::white;
  engine::Color c = m->color();
  if (!m->globalTint().empty()) c *= engine::ShaderGlobals::GetColor(m->globalTint());
  // A highlighted object (a passed obstacle) leans towards its light tint by its ambient power.
  if (m->HasFloat("_AmbientPower"))
    c = engine::LerpColor(c, m->GetColorProperty("_LightTint", c), m->GetFloat("_AmbientPower"));
  return c;
}

// A renderer without a material becomes a white, lit item. Only _Glow is clamped: an emission of
// 0.2 with a _Glow of 3 gives 1. Among the depth masks, and among the rest, the renderers keep
// their order; nothing is sorted by distance.
void CollectDrawItems(const engine::Runtime& runtime, std::vector<DrawItem>& out) {
  (void)runtime;  // every enabled renderer belongs to the one runtime being drawn
  out.clear();
  for (engine::MeshRenderer* r : engine::MeshRenderer::Enabled()) {
    const engine::Material* m = r->material();
    // A boost pad's "_Glow" lights it up.
    float glow = m ? std::max(m->emission, std::clamp(m->GetFloat("_Glow", 0.0f), 0.0f, 1.0f)) : 0.0f;
    out.push_back({r->shape, r->ShapeMatrix(), ResolveColor(m), glow, m && m->unlit, m && m->depthOnly});
  }
  // Depth masks go first, so what they hide is drawn behind depth already written.
  std::stable_partition(out.begin(), out.end(), [](const DrawItem& d) { return d.depthOnly; });
}

SceneRenderer::SceneRenderer() {
  shader_ = std::make_unique<ShaderProgram>(kVertex, kFragment);
  trails_ = std::make_unique<TrailDrawer>();
  // Shape values must start at 0 and stay below the size of meshes_, as they are array indexes
  // both here and in Draw.
  for (int i = 0; i < static_cast<int>(meshes_.size()); ++i) {
    MeshData data = BuildPrimitive(static_cast<engine::PrimitiveShape>(i));
    Mesh& m = meshes_[static_cast<size_t>(i)];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    m.count = static_cast<GLsizei>(data.VertexCount());
  }
  glBindVertexArray(0);
  // A standard exception here leaves texts_ null, which Draw checks before using it.
  try {
    texts_ = std::make_unique<WorldTextRenderer>();
  } catch (const std::exception& e) {
    engine::Log::Warning(engine::Log::Line("SceneRenderer", std::string("world texts are not drawn: ") + e.what()));
  }
}

// The GL context must still be current, also after this body, when the trail and text drawers free
// their own objects.
SceneRenderer::~SceneRenderer() {
  for (auto& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  }
}

void SceneRenderer::Draw(const engine::Runtime& runtime, const ViewCamera& camera, int width, int height,
                         const StageLook* stage) {
  using engine::ShaderGlobals;
  engine::Color sky = stage ? stage->background : ShaderGlobals::GetColor("_SkyColor", {0.55f, 0.78f, 0.95f, 1});
  // Without a fog colour of its own the scene fades into the sky colour, so far objects melt into
  // the background.
  engine::Color fog = stage ? sky : ShaderGlobals::GetColor("_FogColor", sky);
  glViewport(0, 0, width, height);
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // the z mirror flips winding; the shapes are closed anyway
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  CollectDrawItems(runtime, items_);
  shader_->Use();
  shader_->Set("uViewProjection", camera.ViewProjection(static_cast<float>(width) / static_cast<float>(height)));
  shader_->Set("uLightDirection", glm::normalize(engine::Vector3(0.4f, -1.0f, 0.6f)));
  shader_->Set("uCameraPosition", camera.position);
  shader_->Set("uFogColor", fog);
  shader_->Set("uFogStart", stage ? stage->fogStart : ShaderGlobals::GetFloat("_FogStart", 60.0f));
  shader_->Set("uFogEnd", stage ? stage->fogEnd : ShaderGlobals::GetFloat("_FogEnd", 220.0f));
  for (const DrawItem& item : items_) {
    const Mesh& m = meshes_[static_cast<size_t>(item.shape)];
    shader_->Set("uModel", item.model);
    shader_->Set("uColor", item.color);
    shader_->Set("uEmission", item.emission);
    shader_->Set("uUnlit", item.unlit ? 1.0f : 0.0f);
    glBindVertexArray(m.vao);
    // Depth is still written, so the item stays invisible yet hides what is drawn behind it later.
    // The mask is lifted at once because it would also block the items that follow and the next
    // frame's colour clear.
    if (item.depthOnly) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, m.count);
    if (item.depthOnly) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  glBindVertexArray(0);
  // A stage (an item's icon) shows the look alone, without the trails of the run.
  if (!stage) trails_->Draw(camera, static_cast<float>(width) / static_cast<float>(height));
  if (texts_ && !stage) texts_->Draw(camera, width, height);
}

}  // namespace front

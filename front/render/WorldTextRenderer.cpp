/*
 * Turns the enabled world texts into glyph quads in world space and draws them as one blended
 * batch from a font atlas. CollectWorldTextVertices does the layout without touching GL, sorted
 * from the farthest text to the nearest; Draw uploads its result and issues one call. The order
 * within the list matters, because blending happens in that order and no depth is written to sort
 * it out. The atlas is uploaded once in the constructor and stays bound only while Draw runs.
 */
#include "front/render/WorldTextRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace front {
namespace {

const char* kTextVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The atlas has one channel, so red is the glyph's coverage and the colour comes from the vertex
// alone. Nearly clear pixels are dropped, so a label with an alpha below 0.02 vanishes entirely.
const char* kTextFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float a = texture(uAtlas, vUv).r * vColor.a;
  if (a < 0.02) discard;
  fragColor = vec4(vColor.rgb, a);
}
)";

TextAlign AlignOf(engine::TextAlignment a) {
  switch (a) {
    case engine::TextAlignment::Left: return TextAlign::Left;
    case engine::TextAlignment::Right: return TextAlign::Right;
    default: return TextAlign::Center;
  }
}

}  // namespace

void CollectWorldTextVertices(const FontAtlas& font, const ViewCamera& camera, std::vector<TextVertex>& out) {
  out.clear();
  struct Item {
    const engine::WorldText* text;
    float distance;
  };
  std::vector<Item> items;
  // Texts without a source are left out here, which lets the loop below dereference Source()
  // unchecked.
  for (const engine::WorldText* t : engine::WorldText::Enabled())
    if (t->Source()) items.push_back({t, glm::length(t->transform().position() - camera.position)});
  // Farther texts come first so that nearer ones blend over them. The distance is taken once per
  // text, from its position, so the glyphs of one text stay together.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

  for (const Item& item : items) {
    const engine::WorldText& t = *item.text;
    const engine::Label& label = *t.Source();
    const engine::Transform& tr = t.transform();
    const engine::Quaternion turn = t.faceCamera ? camera.rotation : tr.rotation();
    const engine::Vector3 right = turn * engine::Vector3(1, 0, 0);
    const engine::Vector3 up = turn * engine::Vector3(0, 1, 0);
    // The camera looks along +z, so -z of the turned axes points at the viewer of a camera-facing
    // text.
    const engine::Vector3 back = turn * engine::Vector3(0, 0, -1);
    const engine::Vector2 size = t.WorldSize();
    const TextLayout layout = font.Layout(label.text, AlignOf(label.alignment));
    // Lines run downwards from the first base line: centre the whole block, or stand the last line's
    // base line on the point (letters without descenders then touch what the text stands on).
    const float lastBaseLine = -static_cast<float>(layout.lines - 1);
    const float top = font.ascent(), bottom = font.descent() + lastBaseLine;
    // With three lines the last base line is at -2, so Bottom lifts by 2 and sets it on the point.
    // For a centred single line with ascent 0.8 and descent -0.2 the lift is -0.3, and the block
    // runs from -0.5 to 0.5.
    const float lift = t.anchor == engine::WorldTextAnchor::Bottom ? -lastBaseLine : -(top + bottom) / 2.0f;
    const engine::Vector3 origin = tr.position();

    // Shifts are in layout units and grow with the text: 0.04 at a size of 0.5 moves the glyphs
    // 0.02 in the world.
    auto emit = [&](engine::Vector2 shift, engine::Color color, float towardViewer) {
      for (const GlyphQuad& q : layout.quads) {
        auto at = [&](float x, float y) {
          return origin + right * ((x + shift.x) * size.x) + up * ((y + lift + shift.y) * size.y) +
                 back * (towardViewer * size.y);
        };
        const TextVertex a{at(q.x0, q.y1), q.s0, q.t0, color}, b{at(q.x1, q.y1), q.s1, q.t0, color},
            c{at(q.x1, q.y0), q.s1, q.t1, color}, d{at(q.x0, q.y0), q.s0, q.t1, color};
        out.insert(out.end(), {a, b, c, a, c, d});
      }
    };
    if (t.shadowColor.a > 0.0f) {
      engine::Color shadow = t.shadowColor;
      // The shadow fades with its label: 0.5 times a label alpha of 0.4 gives 0.2. It is emitted
      // first so that the text blends over it.
      shadow.a *= label.color.a;
      emit({0.04f, -0.05f}, shadow, 0.0f);
    }
    // A hair nearer the viewer than its shadow, so the two never fight over depth.
    emit({0.0f, 0.0f}, label.color, 0.002f);
  }
}

// The font is loaded before the body runs, so if that throws, no GL object has been made yet.
WorldTextRenderer::WorldTextRenderer(const std::string& fontPath) : font_(fontPath) {
  shader_ = std::make_unique<ShaderProgram>(kTextVertex, kTextFragment);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows of one-byte pixels are packed tightly; with the default alignment of 4, a width that is
  // not a multiple of 4 would be read skewed. The default is put back after the upload.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font_.width(), font_.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               font_.pixels().data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The minifying filter chosen below reads mipmaps; without them the texture would be incomplete
  // and could not be sampled properly.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(TextVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(TextVertex, position)));
  glEnableVertexAttribArray(1);
  // This reads two floats from s onwards, so t must directly follow s in TextVertex.
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(TextVertex, s)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(TextVertex, color)));
  glBindVertexArray(0);
}

WorldTextRenderer::~WorldTextRenderer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &texture_);
}

void WorldTextRenderer::Draw(const ViewCamera& camera, int width, int height) {
  CollectWorldTextVertices(font_, camera, vertices_);
  // Besides skipping empty work, this keeps a zero height out of the aspect division below.
  if (vertices_.empty() || width <= 0 || height <= 0) return;
  glEnable(GL_DEPTH_TEST);
  // Texts are still hidden by nearer meshes through the depth test, but write no depth, so the
  // clear parts of a glyph's quad cannot cut holes into what is drawn later.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  shader_->Use();
  shader_->Set("uViewProjection", camera.ViewProjection(static_cast<float>(width) / static_cast<float>(height)));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glUniform1i(shader_->Uniform("uAtlas"), 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(TextVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Depth writing has to be on again for the next frame's depth clear; blending and the depth test
  // stay on.
  glDepthMask(GL_TRUE);
}

}  // namespace front

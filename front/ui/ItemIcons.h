#pragma once
// The shop items' icons as GL textures: the first time the UI shows an image whose sprite
// is an item's picture (its ItemImage), the item's look is built on a stage far below
// the level, filmed once into a texture as the icons command frames it, and taken away
// again before the frame is drawn; the texture is kept for the rest of the run.
#include <map>
#include <string>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "engine/ui/UIRoot.h"
#include "front/gl/Gl.h"

namespace front {

class SceneRenderer;

class ItemIcons {
 public:
  static constexpr int kSize = 256;

  ItemIcons(engine::Runtime& runtime, SceneRenderer& renderer);
  ~ItemIcons();
  ItemIcons(const ItemIcons&) = delete;
  ItemIcons& operator=(const ItemIcons&) = delete;

  // Renders the icons the tree shows and has none yet; call outside any draw.
  void Prepare(const engine::UIRoot& root);
  // The icon of a sprite name; 0 when it names no item (or its look could not be built).
  GLuint Texture(std::string_view sprite) const;

 private:
  void Visit(const engine::GameObject& o);
  GLuint Render(const std::string& sprite);
  void Index();

  engine::Runtime& runtime_;
  SceneRenderer& renderer_;
  std::map<std::string, std::string, std::less<>> keyOfImage_;  // ItemImage -> item key
  std::map<std::string, GLuint, std::less<>> textures_;         // 0: tried, no look
  bool indexed_ = false;
  GLuint framebuffer_ = 0, depth_ = 0;
};

}  // namespace front

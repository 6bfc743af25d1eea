/*
 * Renders shop items' models into small textures and caches them by sprite name. Prepare walks the
 * active UI tree and renders what is not cached yet; Texture only looks up, so Prepare has to run
 * before the drawing that wants the icons. A failed render is cached as 0 and not tried again. One
 * framebuffer and one depth buffer serve all icons, while each icon owns its colour texture until
 * the destructor frees it.
 */
#include "front/ui/ItemIcons.h"

#include "engine/ui/RawImage.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "front/render/SceneRenderer.h"
#include "game/shop/ShopInventory.h"

namespace front {
namespace {

// Where the stage stands: deep below any level, so neither camera sees the other's world.
const engine::Vector3 kStage{0.0f, -20000.0f, 0.0f};

// How each category is framed (as the icons command frames it).
struct Framing {
  // The camera stands at target + from * distance, relative to the stage. from is not of unit
  // length, so distance is a factor: for the skates 2.14 * 1.45 puts the camera about 3.1 units
  // away.
  engine::Vector3 target;
  engine::Vector3 from;
  float distance;
};
constexpr Framing kSkates{{0.0f, 0.28f, -0.05f}, {1.45f, 0.95f, 1.25f}, 1.45f};
constexpr Framing kCharacters{{0.0f, 2.3f, 0.0f}, {0.9f, 0.6f, 1.9f}, 3.5f};

}  // namespace

ItemIcons::ItemIcons(engine::Runtime& runtime, SceneRenderer& renderer) : runtime_(runtime), renderer_(renderer) {}

// Needs the GL context that made these objects to be current still. Entries of 0 hold no texture
// and are skipped.
ItemIcons::~ItemIcons() {
  for (auto& [sprite, texture] : textures_)
    if (texture) glDeleteTextures(1, &texture);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void ItemIcons::Index() {
  // Set even if the inventory turns out empty, so the items are read once; later additions are not
  // picked up. Of two items with the same image, the last one wins.
  indexed_ = true;
  for (const Orvn::GDEShopItemData& item : Orvn::ShopInventory().Items()) keyOfImage_[item.ItemImage()] = item.key();
}

GLuint ItemIcons::Texture(std::string_view sprite) const {
  // The map's transparent comparison finds a string_view without building a string.
  auto at = textures_.find(sprite);
  return at == textures_.end() ? 0 : at->second;
}

void ItemIcons::Prepare(const engine::UIRoot& root) {
  if (!indexed_) Index();
  if (keyOfImage_.empty()) return;
  Visit(root.gameObject());
}

// An inactive object ends the walk for its whole subtree, so icons on a hidden page cost nothing
// until it is shown.
void ItemIcons::Visit(const engine::GameObject& o) {
  if (!o.activeInHierarchy()) return;
  if (auto* image = o.GetComponent<engine::Image>(); image && !image->sprite.empty() &&
                                                     !textures_.count(image->sprite) &&
                                                     keyOfImage_.count(image->sprite))
    textures_[image->sprite] = Render(image->sprite);
  if (auto* raw = o.GetComponent<engine::RawImage>();
      raw && !raw->texture.empty() && !textures_.count(raw->texture) && keyOfImage_.count(raw->texture))
    textures_[raw->texture] = Render(raw->texture);
  for (engine::Transform* c : o.transform().children()) Visit(c->gameObject());
}

// The sprite must be a key of keyOfImage_, as Visit checks: the result of find is used untested.
GLuint ItemIcons::Render(const std::string& sprite) {
  const Orvn::GDEShopItemData item(keyOfImage_.find(sprite)->second);
  const engine::AssetRegistry* assets = engine::AssetRegistry::Current();
  const engine::Prefab* look = assets ? item.Representation(*assets) : nullptr;
  if (!look || !*look) {
    engine::Log::Warning("ItemIcons: " + item.key() + " has no look to make its icon from");
    return 0;
  }
  // The stage scene is made once and found again for later icons.
  engine::Scene* scene = runtime_.FindScene("ItemIconStage");
  if (!scene) scene = &runtime_.CreateScene("ItemIconStage");
  engine::GameObject& stage = scene->CreateObject("Stage");
  // The stage is moved before the look is instantiated under it, so the model is built in place.
  stage.transform().SetPosition(kStage);
  scene->Instantiate(*look, &stage.transform());

  const Framing& f =
      Orvn::GDEShopItemExtensions::Category(item) == Orvn::ShopItemCategory::Character ? kCharacters : kSkates;
  ViewCamera camera;
  const engine::Vector3 target = kStage + f.target;
  camera.position = target + f.from * f.distance;
  camera.rotation = engine::LookRotation(target - camera.position);
  camera.verticalFovDegrees = 30.0f;
  camera.nearPlane = 0.05f;
  camera.farPlane = 60.0f;

  // Remembered so that the caller's framebuffer and viewport can be put back after the icon is
  // drawn.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter expects mipmaps; with just level 0 filled the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Only the colour attachment changes from icon to icon; the depth buffer fits because all icons
  // have the same size.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    StageLook look{};
    renderer_.Draw(runtime_, camera, kSize, kSize, &look);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  // Removed at once, also on failure: the same walk may film another item on this spot next.
  scene->DestroyImmediate(stage);
  if (!complete) {
    glDeleteTextures(1, &texture);
    engine::Log::Warning("ItemIcons: no framebuffer to draw icons into");
    return 0;
  }
  return texture;
}

}  // namespace front

#pragma once
// One value of a picture, a material, a particle system or a trail as a plain property, so
// that tweens, bound callbacks and the binding library can drive it.
//
// Each works only while its component is live (active and enabled) and its target is there;
// otherwise a read gives black, no material or an empty gradient, and a write does nothing.
#include <string>

#include "engine/math/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Orvn {

// The colour of an interface picture.
class ImageColorSetter : public engine::Component {
 public:
  engine::Ref<engine::Image> renderer;
  engine::Color Color() const;
  void Color(const engine::Color& c);
  std::string TypeName() const override { return "ImageColorSetter"; }
};

// A named colour of the material of the particle system on its own object.
class ParticleMaterialPropertySetter : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> ps;
  std::string colorPropertyName;
  void Awake() override;
  engine::Color Color() const;
  void Color(const engine::Color& c);
  std::string TypeName() const override { return "ParticleMaterialPropertySetter"; }
};

// A named colour of a mesh renderer's material (its own copy, so sharers keep theirs). A
// renderer has one material: index 0.
class RendererMaterialPropertySetter : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> renderer;
  std::string colorPropertyName;
  int32_t materialIndex = 0;
  engine::Color Color() const;
  void Color(const engine::Color& c);
  std::string TypeName() const override { return "RendererMaterialPropertySetter"; }

 private:
  engine::Material* Target() const;
};

// The material of a particle system.
class ParticleMaterialSetter : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::ParticleSystem> render;  // the system that draws: found on its own object when created
  void Awake() override;
  engine::Material* Material() const;
  void Material(engine::Material* m);
  std::string TypeName() const override { return "ParticleMaterialSetter"; }
};

// The material of a mesh renderer, under the name the animations know it by.
class SetMaterial : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> renderer;
  int32_t materialIndex = 0;  // not read: a renderer has one material
  engine::Material* Color() const;
  void Color(engine::Material* m);
  std::string TypeName() const override { return "SetMaterial"; }
};

// The colour gradient of a line.
class LineRendererColorSetter : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  bool ignoreAlpha = true;  // not read
  engine::Gradient Gradient() const;
  void Gradient(const engine::Gradient& g);
  std::string TypeName() const override { return "LineRendererColorSetter"; }
};

// The colour gradient of a trail.
class TrailColorSetter : public engine::Component {
 public:
  engine::Ref<engine::TrailRenderer> trailRenderer;
  bool ignoreAlpha = true;  // not read
  engine::Gradient Gradient() const;
  void Gradient(const engine::Gradient& g);
  std::string TypeName() const override { return "TrailColorSetter"; }
};

// The texture a raw image shows, by name (empty: none). Unlike the others it works whether or
// not the component is live; without an image set it takes the one on its own object.
class Texture2dToRawImage : public engine::Component {
 public:
  engine::Ref<engine::RawImage> rawImage;
  std::string Texture();
  void Texture(const std::string& textureName);
  std::string TypeName() const override { return "Texture2dToRawImage"; }

 private:
  engine::RawImage* Target();
};

}  // namespace Orvn

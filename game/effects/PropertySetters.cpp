/*
 * Wraps single values of renderers, images and particle systems in getter and setter pairs. Each
 * call looks its target up again through a reference, so a target that has gone is noticed at the
 * next call. Two particle classes fill an empty reference in Awake, and the raw image class does
 * so on first use. Nothing is cached: reads come from the target itself.
 */
#include "game/effects/PropertySetters.h"

#include "engine/scene/GameObject.h"

namespace Orvn {

namespace {
// Opaque black, returned by the colour getters when there is no usable target.
const engine::Color kSetterBlack{0, 0, 0, 1};
}

engine::Color ImageColorSetter::Color() const {
  engine::Image* i = renderer.Get();
  return i && isActiveAndEnabled() ? i->color : kSetterBlack;
}
void ImageColorSetter::Color(const engine::Color& c) {
  if (engine::Image* i = renderer.Get(); i && isActiveAndEnabled()) i->color = c;
}

void ParticleMaterialPropertySetter::Awake() {
  // Searches only when no system was assigned, so a reference set beforehand is kept.
  if (!ps) ps = gameObject().GetComponent<engine::ParticleSystem>();
}
engine::Color ParticleMaterialPropertySetter::Color() const {
  engine::ParticleSystem* p = ps.Get();
  // The particle system may exist without a material, so both are checked before the property is
  // read.
  if (!p || !p->material || !isActiveAndEnabled()) return kSetterBlack;
  return p->material->GetColorProperty(colorPropertyName);
}
void ParticleMaterialPropertySetter::Color(const engine::Color& c) {
  engine::ParticleSystem* p = ps.Get();
  if (p && p->material && isActiveAndEnabled()) p->material->SetColorProperty(colorPropertyName, c);
}

engine::Material* RendererMaterialPropertySetter::Target() const {
  engine::MeshRenderer* r = renderer.Get();
  // An index other than 0 counts as having no target: reads then give black and writes do nothing.
  if (!r || materialIndex != 0 || !isActiveAndEnabled()) return nullptr;
  // The getter comes through here as well, so reads and writes use the same material.
  return &r->OwnMaterial();
}
engine::Color RendererMaterialPropertySetter::Color() const {
  engine::Material* m = Target();
  return m ? m->GetColorProperty(colorPropertyName) : kSetterBlack;
}
void RendererMaterialPropertySetter::Color(const engine::Color& c) {
  if (engine::Material* m = Target()) m->SetColorProperty(colorPropertyName, c);
}

void ParticleMaterialSetter::Awake() {
  if (!render) render = gameObject().GetComponent<engine::ParticleSystem>();
}
engine::Material* ParticleMaterialSetter::Material() const {
  engine::ParticleSystem* r = render.Get();
  // A null result can mean no system, a component that is not live, or a system without a
  // material.
  return r && isActiveAndEnabled() ? r->material : nullptr;
}
void ParticleMaterialSetter::Material(engine::Material* m) {
  if (engine::ParticleSystem* r = render.Get(); r && isActiveAndEnabled()) r->material = m;
}

engine::Material* SetMaterial::Color() const {
  engine::MeshRenderer* r = renderer.Get();
  // Uses the renderer's current material as it is, unlike Target() above, which asks for the
  // renderer's own copy.
  return r && isActiveAndEnabled() ? r->material() : nullptr;
}
void SetMaterial::Color(engine::Material* m) {
  if (engine::MeshRenderer* r = renderer.Get(); r && isActiveAndEnabled()) r->SetMaterial(m);
}

engine::Gradient LineRendererColorSetter::Gradient() const {
  engine::LineRenderer* l = lineRenderer.Get();
  // Callers cannot tell this empty gradient from a line whose gradient is really empty.
  return l && isActiveAndEnabled() ? l->colorGradient : engine::Gradient();
}
void LineRendererColorSetter::Gradient(const engine::Gradient& g) {
  if (engine::LineRenderer* l = lineRenderer.Get(); l && isActiveAndEnabled()) l->colorGradient = g;
}

engine::RawImage* Texture2dToRawImage::Target() {
  // A found image is remembered; if none is found, the next read or write searches again.
  if (!rawImage) rawImage = gameObject().GetComponent<engine::RawImage>();
  return rawImage.Get();
}
std::string Texture2dToRawImage::Texture() {
  engine::RawImage* r = Target();
  return r ? r->texture : std::string();
}
void Texture2dToRawImage::Texture(const std::string& textureName) {
  if (engine::RawImage* r = Target()) r->texture = textureName;
}

engine::Gradient TrailColorSetter::Gradient() const {
  engine::TrailRenderer* t = trailRenderer.Get();
  return t && isActiveAndEnabled() ? t->colorGradient : engine::Gradient();
}
void TrailColorSetter::Gradient(const engine::Gradient& g) {
  if (engine::TrailRenderer* t = trailRenderer.Get(); t && isActiveAndEnabled()) t->colorGradient = g;
}

}  // namespace Orvn

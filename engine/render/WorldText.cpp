/*
 * Lists the enabled world texts for drawing and works out what each one shows and how large.
 * Source is evaluated on each call, so a label change shows without any notification.
 */
#include "engine/render/WorldText.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
std::vector<WorldText*>& EnabledTexts() {
  static std::vector<WorldText*> list;
  return list;
}
}  // namespace

const std::vector<WorldText*>& WorldText::Enabled() { return EnabledTexts(); }

void WorldText::Awake() {
  // Fills the reference only when it is unset, so a label assigned before Awake wins.
  if (!label) label = gameObject().GetComponent<Label>();
}

void WorldText::OnEnable() { EnabledTexts().push_back(this); }

void WorldText::OnDisable() {
  auto& l = EnabledTexts();
  l.erase(std::find(l.begin(), l.end(), this));
}

const Label* WorldText::Source() const {
  const Label* l = label.Get();
  if (!l || !l->isActiveAndEnabled() || l->text.empty()) return nullptr;
  return l;
}

Vector2 WorldText::WorldSize() const {
  Vector3 s = transform().lossyScale();
  // A mirrored object still gets a positive size: lineHeight 1 at scale -2 gives 2.
  return {lineHeight * std::abs(s.x), lineHeight * std::abs(s.y)};
}

}  // namespace engine

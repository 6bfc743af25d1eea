#pragma once
// Builds the hero's body and skate looks from primitives. A body is a tree of
// bones (Hips, Spine, Head, arms, LeftThigh/LeftCalf/LeftFoot, ...) each carrying a
// shaped renderer, with an Animator, a BodyPoseDriver and a CharacterRepresentation.
// The bones keep their places whatever the look (the leg IK and the pose driver rely
// on them); a look changes colours, widths, the head, the hair and adds parts.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Prefab.h"
#include "game/hero/look/LookPart.h"

namespace Orvn {

enum class HairStyle { Short, Long, Ponytail, Bun, Spiky, Bald, Mohawk, Pigtails, Afro, Bob };

struct BodyLook {
  std::string name = "Default";
  engine::Color skin{0.96f, 0.78f, 0.64f, 1};
  engine::Color top{0.95f, 0.35f, 0.45f, 1};
  engine::Color bottom{0.22f, 0.26f, 0.42f, 1};
  engine::Color hair{0.25f, 0.16f, 0.1f, 1};
  HairStyle hairStyle = HairStyle::Short;
  // The eyes, so the face reads which way the hero looks.
  engine::Color eyes{0.1f, 0.1f, 0.12f, 1};
  float eyeGlow = 0.0f;
  // Long sleeves: the forearms in this colour instead of skin.
  std::optional<engine::Color> sleeves;
  // The lower legs (socks, boots, bare legs under shorts); the bottom colour when unset.
  std::optional<engine::Color> calves;
  // A band across the chest.
  std::optional<engine::Color> stripe;
  // Width of torso and limbs, and size of the head, against the default body.
  float build = 1.0f;
  float headSize = 1.0f;
  std::vector<LookPart> parts;
};

enum class SkateStyle { Inline, Quad, Blade, Hover };
// High: a skate boot (a low foot and a shaft round the ankle); Block: one box (animal
// slippers, cars and other shapes built from parts).
enum class BootShape { High, Block };

struct SkateLook {
  std::string name = "Default";
  engine::Color boot{0.97f, 0.97f, 0.97f, 1};
  engine::Color wheels{0.98f, 0.4f, 0.7f, 1};
  engine::Color trail{1.0f, 0.85f, 0.95f, 0.8f};
  SkateStyle style = SkateStyle::Inline;
  BootShape bootShape = BootShape::High;
  // Wheels in the row (inline), or per side (quad); 1 to 6.
  int wheelCount = 4;
  float wheelSize = 1.0f;
  // Every other wheel in this colour.
  std::optional<engine::Color> wheels2;
  float wheelGlow = 0.0f;
  // The frame under the boot (or the blade, or the hover pad).
  std::optional<engine::Color> frame;
  // The top band of the boot and the toe cap.
  std::optional<engine::Color> cuff;
  std::optional<engine::Color> toe;
  float bootHeight = 1.0f;
  std::vector<LookPart> parts;
};

class HeroBodyBuilder {
 public:
  static engine::Prefab BodyPrefab(const BodyLook& look);
  static engine::Prefab SkatePrefab(const SkateLook& look);
};

}  // namespace Orvn

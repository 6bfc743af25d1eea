#pragma once
// A label drawn in the world instead of on the UI: the text, colour and alignment
// of a Label (the one on this object unless another is set), placed at this
// object's position and drawn by the front end with the UI's font. The game
// writes the label; nothing here knows what it says.
//
// A text facing the camera is turned to the view as it is drawn (it ignores the
// object's rotation); otherwise it lies in the object's x-y plane, reading along
// +x and seen from the -z side. Its size is lineHeight times the object's scale,
// so a punch of the object's scale shows.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace engine {

enum class WorldTextAnchor { Middle, Bottom };

class WorldText : public Component {
 public:
  // World height of one line of text at unit scale.
  float lineHeight = 1.0f;
  bool faceCamera = true;
  // Middle: the object's position is the centre of the text; Bottom: the last line's base line.
  WorldTextAnchor anchor = WorldTextAnchor::Middle;
  // A dark copy just behind and below the text keeps it readable on bright ground.
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.55f};
  // The text shown; the object's own Label when not set.
  Ref<Label> label;

  // What to draw now: empty when the label is gone, disabled or blank.
  const Label* Source() const;
  // lineHeight times the object's scale, per axis (x widens, y heightens).
  Vector2 WorldSize() const;

  // Every enabled world text, in the order they were enabled (what the front end draws).
  static const std::vector<WorldText*>& Enabled();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "WorldText"; }
};

}  // namespace engine

#pragma once
// Anything that can show a text; lets a caller write into whichever kind of label
// a scene uses.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace Orvn {

class ITextComponent {
 public:
  virtual ~ITextComponent() = default;
  virtual void SetText(std::string_view text) = 0;
};

// The adapters over our one label type: each writes into `label`, or into the
// label on its own object when none is set.
class LabelTextAdapter : public engine::Component, public ITextComponent {
 public:
  engine::Ref<engine::Label> label;

  void SetText(std::string_view value) override {
    if (!label) label = gameObject().GetComponent<engine::Label>();
    if (engine::Label* target = label.Get()) {
      target->SetText(std::string(value));
    } else {
      LogWarning("There is no label to write into");
    }
  }
};

}  // namespace Orvn

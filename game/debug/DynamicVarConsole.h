#pragma once
// The remote values printout: every value of the session's remote configuration, one
// "NAME = value" line each, sorted by name, written into a label.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

struct DVR;

namespace Orvn {

class DynamicVarConsole final : public engine::Component {
 public:
  static constexpr const char* kName = "DynamicVarConsole";
  static constexpr const char* kCategory = "Other";

  engine::Ref<engine::Label> logger;

  void PrintDynamicVars();
  // The printout of `values`, as PrintDynamicVars writes it.
  static std::string Printout(const DVR& values);
  std::string TypeName() const override { return "DynamicVarConsole"; }
};

}  // namespace Orvn

#pragma once
// Kept so graphs that ask for the development-build panel still load; release
// builds have no such panel, so it shows nothing.
#include "engine/flow/ActionTask.h"

class ShowDevelopmentBuildPanel final : public engine::flow::ActionTask {
 protected:
  void OnExecute() override { EndAction(true); }
};

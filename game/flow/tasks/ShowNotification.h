#pragma once
// Shows a template as a queued notification with no time limit; ends when it is hidden.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UINotification.h"

class ShowNotification final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Show Notification " + notificationPrefab.ToString(); }

  engine::flow::GraphParameter<engine::Prefab*> notificationPrefab;

 protected:
  void OnExecute() override;
  void OnStop() override;

 private:
  engine::Ref<engine::UINotification> shown_;
  int token_ = 0;
};

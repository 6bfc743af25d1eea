#pragma once
// Start-up tasks of the services: the crash-reporting check and the privacy consent.
#include "engine/flow/ActionTask.h"

// Asks crash reporting to check its dependencies and ends at once; the answer only logs.
class InitializeCrashlytics final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Initialize Crash Reporting"; }

 protected:
  void OnExecute() override;
};

// Shows the privacy-consent screens; ends when all of them were dismissed.
class ShowCorvelPrivacySettings final : public engine::flow::ActionTask {
 public:
  ~ShowCorvelPrivacySettings() override;
  std::string Label() const override { return "Show Privacy Settings"; }

 protected:
  void OnExecute() override;
  void OnStop() override;

 private:
  int listener_ = 0;
};

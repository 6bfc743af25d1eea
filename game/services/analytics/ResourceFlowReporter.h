#pragma once
// Turns every deposit into and withdrawal from a currency account into an analytics
// resource event (Source for gained, Sink for spent), with the currency's name and the
// payer's reason, so every payment is reported whoever makes it. Listens for its lifetime.
namespace Orvn {

class ResourceFlowReporter {
 public:
  ResourceFlowReporter();
  ~ResourceFlowReporter();
  ResourceFlowReporter(const ResourceFlowReporter&) = delete;
  ResourceFlowReporter& operator=(const ResourceFlowReporter&) = delete;

 private:
  int listener_;
};

}  // namespace Orvn

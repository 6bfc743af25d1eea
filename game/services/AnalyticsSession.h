#pragma once
// The analytics service's count of sessions on this device. A session begins
// when the game starts (BeginSession) and the count is kept in the preference
// store, so it grows across runs. Listeners hear every change of session state.
#include <functional>
#include <map>

namespace Orvn {

class AnalyticsSession {
 public:
  static constexpr const char* kCountKey = "analytics.sessionCount";

  static AnalyticsSession& Instance();

  // Counts a new session and tells the listeners.
  void BeginSession();
  double SessionCount() const;

  int AddSessionStateListener(std::function<void()> listener);
  void RemoveSessionStateListener(int id);
  size_t ListenerCount() const { return listeners_.size(); }
  // Forgets every listener (the game that added them is gone).
  void Reset() { listeners_.clear(); }

 private:
  std::map<int, std::function<void()>> listeners_;
  int nextId_ = 1;
};

}  // namespace Orvn

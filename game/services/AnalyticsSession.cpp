/*
 * Counts sessions in the preference store and calls the registered listeners after each new one.
 */
#include "game/services/AnalyticsSession.h"

#include "engine/prefs/PreferenceStore.h"

namespace Orvn {

AnalyticsSession& AnalyticsSession::Instance() {
  static AnalyticsSession session;
  return session;
}

double AnalyticsSession::SessionCount() const { return engine::PreferenceStore::Current().GetInt(kCountKey, 0); }

void AnalyticsSession::BeginSession() {
  auto& store = engine::PreferenceStore::Current();
  store.SetInt(kCountKey, store.GetInt(kCountKey, 0) + 1);
  store.Flush();
  // Listeners may add or remove others while being called, hence the copy; the lookup skips any
  // removed during the pass, and additions wait for the next session.
  auto copy = listeners_;
  for (auto& [id, fn] : copy)
    if (listeners_.count(id)) fn();
}

int AnalyticsSession::AddSessionStateListener(std::function<void()> listener) {
  int id = nextId_++;
  listeners_[id] = std::move(listener);
  return id;
}

void AnalyticsSession::RemoveSessionStateListener(int id) { listeners_.erase(id); }

}  // namespace Orvn

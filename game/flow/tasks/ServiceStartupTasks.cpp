/*
 * Starts two services. The crash-reporting task fires its check and ends without waiting, so its
 * callback captures nothing of the task. The privacy task runs on until a listener reports the
 * screens dismissed; that listener captures the task, so both OnStop and the destructor remove it.
 */
#include "game/flow/tasks/ServiceStartupTasks.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/services/CrashReporting.h"
#include "game/flow/tasks/ScreenRoot.h"
#include "game/services/PrivacyConsent.h"

void InitializeCrashlytics::OnExecute() {
  Orvn::CrashReporting::CheckAndFixDependenciesAsync([](Orvn::DependencyStatus status) {
    if (status == Orvn::DependencyStatus::Available) {
      Orvn::CrashReporting::TakeDefaultInstance();
      engine::Log::Debug("Firebase Initialized");
    } else {
      engine::Log::Error(fmt::format("Could not resolve all Firebase dependencies: {}",
                                     Orvn::DependencyStatusName(status)));
    }
  });
  EndAction(true);
}

ShowCorvelPrivacySettings::~ShowCorvelPrivacySettings() {
  if (listener_) Orvn::PrivacyConsent::Instance().RemoveAllScreensDismissedListener(listener_);
}

void ShowCorvelPrivacySettings::OnExecute() {
  auto& consent = Orvn::PrivacyConsent::Instance();
  // Registered before the screens are shown, so that a dismissal during that call is not missed.
  listener_ = consent.AddAllScreensDismissedListener([this] {
    if (IsRunning()) EndAction(true);
  });
  consent.ShowPrivacySettings(Orvn::ScreenRootOf(*this));
}

void ShowCorvelPrivacySettings::OnStop() {
  if (listener_) Orvn::PrivacyConsent::Instance().RemoveAllScreensDismissedListener(listener_);
  // Zero means no listener is held; resetting it keeps the destructor from removing the same one
  // again.
  listener_ = 0;
}

/*
 * Forwards each typed lookup to one replaceable source, or returns the caller's default while the
 * holder is empty.
 */
#include "game/services/DynamicVariable.h"

namespace {

std::shared_ptr<const IRemoteValues>& Installed() {
  static std::shared_ptr<const IRemoteValues> source;
  return source;
}

}  // namespace

// Replaces the previous source and releases this class's share of it; passing null brings back the
// defaults.
void DynamicVariable::SetSource(std::shared_ptr<const IRemoteValues> source) { Installed() = std::move(source); }

// The pointer is borrowed: the holder keeps ownership, so do not keep it across a SetSource call.
const IRemoteValues* DynamicVariable::Source() { return Installed().get(); }

int64_t DynamicVariable::Get(std::string_view key, int64_t defaultValue) {
  return Installed() ? Installed()->Get(key, defaultValue) : defaultValue;
}

bool DynamicVariable::Get(std::string_view key, bool defaultValue) {
  return Installed() ? Installed()->Get(key, defaultValue) : defaultValue;
}

std::string DynamicVariable::Get(std::string_view key, const std::string& defaultValue) {
  return Installed() ? Installed()->Get(key, defaultValue) : defaultValue;
}

double DynamicVariable::Get(std::string_view key, double defaultValue) {
  return Installed() ? Installed()->Get(key, defaultValue) : defaultValue;
}

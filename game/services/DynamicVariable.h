#pragma once
// The services kit's remote values: one process-wide source, installed at start-up
// before anything reads DVR. With none installed every key yields its default.
#include <memory>

#include "game/services/IRemoteValues.h"

class DynamicVariable {
 public:
  static int64_t Get(std::string_view key, int64_t defaultValue);
  static bool Get(std::string_view key, bool defaultValue);
  static std::string Get(std::string_view key, const std::string& defaultValue);
  static double Get(std::string_view key, double defaultValue);

  static void SetSource(std::shared_ptr<const IRemoteValues> source);
  static const IRemoteValues* Source();
};

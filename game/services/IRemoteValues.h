#pragma once
// What the remote-configuration service answers: the value it holds for a key, or
// the given default when it holds none (or none of the right type).
#include <cstdint>
#include <string>
#include <string_view>

class IRemoteValues {
 public:
  virtual ~IRemoteValues() = default;
  virtual int64_t Get(std::string_view key, int64_t defaultValue) const = 0;
  virtual bool Get(std::string_view key, bool defaultValue) const = 0;
  virtual std::string Get(std::string_view key, const std::string& defaultValue) const = 0;
  virtual double Get(std::string_view key, double defaultValue) const = 0;
};

#pragma once
// Saves that failed, for the whole process. A data folder that became unwritable fails
// every save after the first the same way: the error is logged once per kind of failure
// (its message), every failure is counted, so a tool can end with a failure code and the
// window can tell the player once.
#include <string>
#include <string_view>

namespace engine {

class SaveFailures {
 public:
  // Logs `message` as an error unless the same message was logged before; counts it.
  static void Report(const std::string& message);
  static int Count();
  // The first failure's message, empty while every save worked.
  static const std::string& First();
  // Forgets every failure (tests, and a tool that starts over).
  static void Reset();
};

}  // namespace engine

#pragma once
// The classes whose observables text can name: "InGameSettings.soundEnabled"
// names the property soundEnabled of InGameSettings' shared Instance. A class
// registers its Instance getter and its observable properties by name.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvn {

class ObservableBase;

class ObservableFindError : public std::runtime_error {
 public:
  enum class Kind { MissingArgument, InvalidArgument, MissingObject, InvalidConversion };
  ObservableFindError(Kind kind, std::string message, std::string argument = "")
      : std::runtime_error(message), kind_(kind), argument_(std::move(argument)) {}
  Kind kind() const { return kind_; }
  // The argument at fault ("parameter") for the argument errors, else empty.
  const std::string& argument() const { return argument_; }

 private:
  Kind kind_;
  std::string argument_;
};

struct ObservableClass {
  std::string name;
  bool gameClass = true;  // game classes are searched before all others
  // Empty when the class has no public static Instance; may return nullptr (no instance yet).
  std::function<void*()> instance;
  // Property name -> read of that property from the instance (may throw, may return nullptr).
  std::map<std::string, std::function<ObservableBase*(void*)>, std::less<>> properties;
};

class ObservableClassRegistry {
 public:
  static void Register(ObservableClass cls);
  static void Unregister(std::string_view name);
  // The observable a "Type.Property" text names, of whatever value type; throws ObservableFindError.
  static ObservableBase* FindProperty(std::optional<std::string_view> parameter);
  // Splits at the last ".".
  static std::pair<std::string, std::string> Split(std::string_view parameter);
};

}  // namespace Orvn

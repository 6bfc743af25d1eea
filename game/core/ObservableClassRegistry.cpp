/*
 * Keeps the registered classes in one process-wide list and resolves a "Type.Property" text
 * against it. FindProperty splits the text, looks the class up, asks it for its instance, then
 * reads the named property from that instance. A step that fails throws an ObservableFindError
 * whose kind tells the caller what went wrong.
 */
#include "game/core/ObservableClassRegistry.h"

#include <fmt/format.h>

namespace Orvn {
namespace {

// Built on the first call, so a class may register during static initialisation whatever the order
// of the source files.
std::vector<ObservableClass>& Classes() {
  static std::vector<ObservableClass> classes;
  return classes;
}

// The result points into the list, so it holds only until the next Register or Unregister.
const ObservableClass* Lookup(std::string_view name) {
  for (const auto& c : Classes())
    if (c.gameClass && c.name == name) return &c;
  for (const auto& c : Classes())
    if (c.name == name) return &c;
  return nullptr;
}

using Kind = ObservableFindError::Kind;

}  // namespace

void ObservableClassRegistry::Register(ObservableClass cls) {
  // Dropping the old entry first lets a second registration replace it and keeps names unique.
  Unregister(cls.name);
  Classes().push_back(std::move(cls));
}

void ObservableClassRegistry::Unregister(std::string_view name) {
  std::erase_if(Classes(), [&](const ObservableClass& c) { return c.name == name; });
}

std::pair<std::string, std::string> ObservableClassRegistry::Split(std::string_view parameter) {
  // "A.B.c" gives "A.B" and "c", so a type name may contain dots but a property name may not.
  size_t dot = parameter.rfind('.');
  if (dot == std::string_view::npos) return {std::string(parameter), ""};
  return {std::string(parameter.substr(0, dot)), std::string(parameter.substr(dot + 1))};
}

ObservableBase* ObservableClassRegistry::FindProperty(std::optional<std::string_view> parameter) {
  if (!parameter) throw ObservableFindError(Kind::MissingArgument, "", "parameter");
  if (parameter->find('.') == std::string_view::npos) {
    throw ObservableFindError(Kind::InvalidArgument, "Parameter must be of the form (Type.Property)", "parameter");
  }
  auto [type, property] = Split(*parameter);
  const ObservableClass* cls = Lookup(type);
  if (!cls) throw ObservableFindError(Kind::InvalidArgument, fmt::format("Type ({0}) not defined", type));
  if (!cls->instance) {
    throw ObservableFindError(Kind::InvalidArgument, fmt::format("No public static property (Instance) found in ({0})", type));
  }
  void* instance = cls->instance();
  if (!instance) throw ObservableFindError(Kind::MissingObject, fmt::format("Property (Instance) in ({0}) was null", type));
  auto prop = cls->properties.find(property);
  if (prop == cls->properties.end()) {
    throw ObservableFindError(Kind::InvalidArgument, fmt::format("No public property ({0}) found in ({1})", property, type));
  }
  ObservableBase* value = nullptr;
  try {
    value = prop->second(instance);
  } catch (...) {
    // Whatever the property read throws becomes this one kind; the original exception is not
    // passed on.
    throw ObservableFindError(Kind::InvalidConversion,
                              fmt::format("Property (Instance) in ({0}) could not be cast to ({0})", type));
  }
  if (!value) throw ObservableFindError(Kind::MissingObject, fmt::format("Property ({0}) in ({1}) was null", property, type));
  return value;
}

}  // namespace Orvn

/*
 * Turns a compiler type name into a readable one without its namespace.
 */
#include "engine/assets/DataAsset.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && d ? d : type.name();
  std::free(d);
  size_t angle = name.find('<');
  // Searching back from the first angle bracket spares template arguments: a::B<c::D> becomes
  // B<c::D>.
  size_t cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace engine

#pragma once
// Stored preferences created on first use under keyPrefix + key. Each key loads
// once per dictionary and the same object is handed out from then on.
#include <map>
#include <memory>
#include <string>

namespace Orvn {

template <typename TPref, typename TValue>
class ObservablePrefDictionary {
 public:
  ObservablePrefDictionary(std::string keyPrefix, TValue defaultValue)
      : keyPrefix(std::move(keyPrefix)), defaultValue(std::move(defaultValue)) {}

  TPref& operator[](const std::string& key) {
    std::string fullKey = keyPrefix + key;
    auto it = values.find(fullKey);
    if (it != values.end()) return *it->second;
    auto pref = std::make_unique<TPref>();
    pref->Initialize(fullKey, defaultValue);
    return *values.emplace(fullKey, std::move(pref)).first->second;
  }
  size_t Count() const { return values.size(); }

 private:
  std::map<std::string, std::unique_ptr<TPref>> values;
  std::string keyPrefix;
  TValue defaultValue;
};

}  // namespace Orvn

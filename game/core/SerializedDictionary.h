#pragma once
// A dictionary kept in asset data as two lists, keyData and valueData.
// Enumeration follows insertion order, so saving is stable; loading pairs the
// lists up to the shorter one, a later duplicate key replacing the earlier value.
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Orvn {

template <typename K, typename V>
class SerializedDictionary {
 public:
  std::vector<K> keyData;
  std::vector<V> valueData;

  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  const V& At(const K& key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("key not in the dictionary");
  }
  V* Find(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  const V* Find(const K& key) const { return const_cast<SerializedDictionary*>(this)->Find(key); }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  bool Remove(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.first == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (auto& [k, v] : entries_) {
      keyData.push_back(k);
      valueData.push_back(v);
    }
  }
  void OnAfterDeserialize() {
    entries_.clear();
    size_t n = std::min(keyData.size(), valueData.size());
    for (size_t i = 0; i < n; ++i) (*this)[keyData[i]] = valueData[i];
  }

 private:
  std::vector<std::pair<K, V>> entries_;
};

}  // namespace Orvn

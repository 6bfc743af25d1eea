#pragma once
// A data asset holding a runtime list. It starts each run with the items of its
// asset data (field "items", where the item type can be read from content) and
// is never persisted. Add skips an item already listed.
#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/scene/Object.h"
#include "game/core/Variable.h"

namespace Orvn {

namespace detail {
template <typename T>
struct IsRef : std::false_type {};
template <typename U>
struct IsRef<engine::Ref<U>> : std::true_type {};
}  // namespace detail

template <typename T>
class Collection : public engine::DataAsset {
 public:
  const T& operator[](size_t index) const { return _list.at(Checked(index)); }
  T& operator[](size_t index) { return _list.at(Checked(index)); }
  void Set(size_t index, T item) { _list.at(Checked(index)) = std::move(item); }
  size_t Count() const { return _list.size(); }
  void Add(const T& item) {
    if (!Contains(item)) _list.push_back(item);
  }
  bool Remove(const T& item) {
    auto it = Find(item);
    if (it == _list.end()) return false;
    _list.erase(it);
    return true;
  }
  void Clear() { _list.clear(); }
  bool Contains(const T& item) const { return Find(item) != _list.end(); }
  int IndexOf(const T& item) const {
    auto it = Find(item);
    return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
  }
  void RemoveAt(size_t index) { _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }
  void Insert(size_t index, T item) {
    if (index > _list.size()) Checked(index);
    _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  }
  std::vector<T> ToArray() const { return _list; }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

  void Read(engine::FieldReader& r) override {
    if constexpr (ContentValue<T>) r.Optional("items", _list);
  }

 protected:
  // The first entry equal to `item`. A live reference equals exactly the entries holding its id
  // (an id names one object ever), so those are matched by id: no entry is asked if it is alive.
  auto Find(const T& item) const {
    if constexpr (detail::IsRef<T>::value) {
      if (item) {
        const engine::ObjectId id = item.Id();
        return std::find_if(_list.begin(), _list.end(), [id](const T& e) { return e.Id() == id; });
      }
    }
    return std::find(_list.begin(), _list.end(), item);
  }
  size_t Checked(size_t index) const {
    if (index >= _list.size()) {
      throw std::out_of_range(fmt::format("index {} is outside the collection {} of {} items", index, name(), _list.size()));
    }
    return index;
  }
  std::vector<T> _list;
};

}  // namespace Orvn

#pragma once
// Reading and writing a component's member by name.
//
// A component that can be a binding target implements IBindable and names its
// members for a MemberBinder; MemberAccessor::Create finds one member by name.
// Values cross as std::any; numbers convert between int, float and double on
// the way in, anything else must match the member's type.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Orvn {

class MemberAccessor;

class MemberBinder {
 public:
  explicit MemberBinder(std::string_view wanted) : wanted_(wanted) {}

  template <typename V>
  void Field(std::string_view name, V& field) {
    if (name != wanted_ || found_) return;
    Found(typeid(V), [&field] { return std::any(field); }, [&field](const std::any& v) { field = std::any_cast<V>(v); });
  }
  template <typename V>
  void Property(std::string_view name, std::function<V()> get, std::function<void(const V&)> set) {
    if (name != wanted_ || found_) return;
    Found(typeid(V), [get] { return std::any(get()); }, [set](const std::any& v) { set(std::any_cast<V>(v)); });
  }

 private:
  friend class MemberAccessor;
  void Found(std::type_index type, std::function<std::any()> get, std::function<void(const std::any&)> set) {
    found_ = true;
    type_ = type;
    get_ = std::move(get);
    set_ = std::move(set);
  }
  std::string_view wanted_;
  bool found_ = false;
  std::type_index type_ = typeid(void);
  std::function<std::any()> get_;
  std::function<void(const std::any&)> set_;
};

class IBindable {
 public:
  virtual ~IBindable() = default;
  virtual void BindMembers(MemberBinder& binder) = 0;
};

class MemberAccessor {
 public:
  // nullopt when the target names no such member.
  static std::optional<MemberAccessor> Create(IBindable& target, std::string_view member);

  const std::string& Member() const { return member_; }
  std::type_index Type() const { return type_; }
  std::any Get() const { return get_(); }
  // False (and the member unchanged) when the value cannot become the member's type.
  bool Set(const std::any& value) const;

 private:
  MemberAccessor() = default;
  std::string member_;
  std::type_index type_ = typeid(void);
  std::function<std::any()> get_;
  std::function<void(const std::any&)> set_;
};

}  // namespace Orvn

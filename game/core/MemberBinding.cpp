/*
 * Finds a member by having the target announce its members to a binder, which keeps the first one
 * with the wanted name, then moves that binder's getter and setter into an accessor. Field
 * closures refer straight to the target's storage, so an accessor must not outlive its target.
 */
#include "game/core/MemberBinding.h"

namespace Orvn {
namespace {

std::optional<double> AsNumber(const std::any& v) {
  if (auto* i = std::any_cast<int>(&v)) return *i;
  if (auto* f = std::any_cast<float>(&v)) return *f;
  if (auto* d = std::any_cast<double>(&v)) return *d;
  return std::nullopt;
}

}  // namespace

std::optional<MemberAccessor> MemberAccessor::Create(IBindable& target, std::string_view member) {
  MemberBinder binder(member);
  target.BindMembers(binder);
  if (!binder.found_) return std::nullopt;
  MemberAccessor a;
  a.member_ = std::string(member);
  a.type_ = binder.type_;
  a.get_ = std::move(binder.get_);
  a.set_ = std::move(binder.set_);
  return a;
}

bool MemberAccessor::Set(const std::any& value) const {
  // An exact type match is the only way in for values that are not numbers.
  if (value.has_value() && std::type_index(value.type()) == type_) {
    set_(value);
    return true;
  }
  std::optional<double> n = AsNumber(value);
  if (!n) return false;
  // The cast drops the fraction, so 2.9 is stored as 2.
  if (type_ == typeid(int)) set_(std::any(static_cast<int>(*n)));
  else if (type_ == typeid(float)) set_(std::any(static_cast<float>(*n)));
  else if (type_ == typeid(double)) set_(std::any(*n));
  else return false;
  return true;
}

}  // namespace Orvn

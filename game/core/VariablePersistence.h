#pragma once
// How each kind of shared variable persists (the trait a Variable kind is built with).
//
//   integer, float, text: the preference-store entry _prefKey of that type, flushed
//       after every write; with _useGDE the field _prefVarKey of item _prefKey in the
//       item data tables instead.
//   bool: an integer entry, true exactly when it holds 1, written as 1 or 0 (or an
//       item-table bool with _useGDE).
//   UDateTime: a text entry with the general date-time text in local time, not
//       flushed; empty or unreadable text loads _defaultValue.
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/BaseVariable.h"
#include "game/core/UDateTime.h"

namespace Orvn {

// A stored value outside its variable's domain: one error line naming the variable, the
// key and what was wrong, and a copy of the file it came from kept aside (once per file).
void RejectStoredValue(const std::string& variable, const std::string& key, bool itemTables, const std::string& why);

// Kinds that never persist.
template <typename T>
struct NoPersistence {
  static constexpr bool kCanBePref = false;
  static constexpr bool kItemTables = false;
};

template <typename T>
struct StorePersistence;

#define ORVN_STORE_PERSISTENCE(T)                                \
  template <>                                                    \
  struct StorePersistence<T> {                                   \
    static constexpr bool kCanBePref = true;                     \
    static constexpr bool kItemTables = true;                    \
    static T Load(const BaseVariable<T>& v);                     \
    static void Save(const BaseVariable<T>& v, const T& value);  \
  };
ORVN_STORE_PERSISTENCE(int)
ORVN_STORE_PERSISTENCE(float)
ORVN_STORE_PERSISTENCE(bool)
ORVN_STORE_PERSISTENCE(std::string)
#undef ORVN_STORE_PERSISTENCE

struct UDateTimePersistence {
  static constexpr bool kCanBePref = true;
  static constexpr bool kItemTables = false;  // _useGDE does not apply
  static UDateTime Load(const BaseVariable<UDateTime>& v);
  static void Save(const BaseVariable<UDateTime>& v, const UDateTime& value);
};

}  // namespace Orvn

#pragma once
// Observable values bound to a key of the preference store.
//
// Initialize loads the stored value (or the default) without notifying anyone,
// then observes itself so every change is written at once - before observers
// added later run - and the store is flushed after every write. A missing entry
// writes nothing until the first change.
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/DateTime.h"
#include "game/core/Observable.h"

namespace Orvn {

template <typename T>
class ObservablePref : public Observable<T> {
 public:
  ObservablePref() = default;

  void Initialize(std::string key, T defaultValue) {
    this->key = std::move(key);
    this->defaultValue = std::move(defaultValue);
    LoadPref();
    this->AddObserver(Callback<>(this, &ObservablePref::SavePref));
  }
  // Writes the current value again.
  void Save() { SavePref(); }
  virtual void LoadPref() = 0;
  virtual void SavePref() = 0;

  const std::string& Key() const { return key; }
  const T& DefaultValue() const { return defaultValue; }

 protected:
  static engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
  std::string key;
  T defaultValue{};
};

class ObservablePrefInt final : public ObservablePref<int> {
 public:
  ObservablePrefInt() = default;
  ObservablePrefInt(std::string key, int defaultValue) { Initialize(std::move(key), defaultValue); }
  void LoadPref() override;
  void SavePref() override;
};

// An integer entry: true exactly when it holds 1.
class ObservablePrefBool final : public ObservablePref<bool> {
 public:
  ObservablePrefBool() = default;
  ObservablePrefBool(std::string key, bool defaultValue) { Initialize(std::move(key), defaultValue); }
  void LoadPref() override;
  void SavePref() override;
};

class ObservablePrefFloat final : public ObservablePref<float> {
 public:
  ObservablePrefFloat() = default;
  ObservablePrefFloat(std::string key, float defaultValue) { Initialize(std::move(key), defaultValue); }
  void LoadPref() override;
  void SavePref() override;
};

class ObservablePrefString final : public ObservablePref<std::string> {
 public:
  ObservablePrefString() = default;
  ObservablePrefString(std::string key, std::string defaultValue) { Initialize(std::move(key), std::move(defaultValue)); }
  void LoadPref() override;
  void SavePref() override;
};

// A text entry holding the number in the current culture; text that is not a
// number loads the default, as unreadable dates do.
class ObservablePrefDouble final : public ObservablePref<double> {
 public:
  ObservablePrefDouble() = default;
  ObservablePrefDouble(std::string key, double defaultValue) { Initialize(std::move(key), defaultValue); }
  void LoadPref() override;
  void SavePref() override;
};

// Universal time in the store, local time in memory.
class ObservablePrefDateTime final : public ObservablePref<DateTime> {
 public:
  ObservablePrefDateTime() = default;
  ObservablePrefDateTime(std::string key, DateTime defaultValue) { Initialize(std::move(key), defaultValue); }
  void LoadPref() override;
  void SavePref() override;

  // The stored date in local time; `defValue` (in local time) when the entry is absent, empty or unreadable.
  static DateTime GetDate(const std::string& key, DateTime defValue);
  // Stores `value` as universal time (does not flush).
  static void SetDate(const std::string& key, DateTime value);
};

}  // namespace Orvn

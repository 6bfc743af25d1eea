#pragma once
// What the game flow needs of the level loading (the level settings, the loader
// and the level system) and nothing more. The level classes implement these;
// the flow tasks and the controller reach levels only through them, so a flow
// graph can run in a scene that has no levels at all.
#include <functional>
#include <string>

#include "engine/assets/FieldReader.h"

namespace engine {
class LevelGenerator;
}

namespace Orvn {

// The UI toolkit's address of a panel: its category and its name (with their indices).
struct ScreenReference {
  int categoryIndex = 0;
  std::string categoryName;
  int nameIndex = 0;
  std::string panelName;

  bool IsSet() const { return !panelName.empty(); }
  // {"categoryName": "Screens", "panelName": "MainMenu"} with optional "categoryIndex" and "nameIndex".
  void Read(engine::FieldReader& r) {
    r.Optional("categoryIndex", categoryIndex);
    r.Optional("categoryName", categoryName);
    r.Optional("nameIndex", nameIndex);
    r.Required("panelName", panelName);
  }
};

// A level slot's settings, as the screens see them.
class ILevelSettings {
 public:
  virtual ~ILevelSettings() = default;
  virtual const ScreenReference& MainMenu() const = 0;
  virtual const ScreenReference& Hud() const = 0;
  virtual const ScreenReference& LevelCompleteUi() const = 0;
  // The slot's level type as levels number them (0 GemRush, 1 Obstacles, 2 Race, 3 Endless).
  virtual int LevelTypeIndex() const = 0;
};

class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  // Loads the level (counted from 0); `callback` runs once it is ready.
  virtual void LoadLevel(ILevelSettings& settings, int levelIndex, std::function<void()> callback) = 0;
  // The loaded level's type (0 GemRush, 1 Obstacles, 2 Race, 3 Endless).
  virtual int CurrentLevelType() const = 0;
  // The generator building the level, or none.
  virtual engine::LevelGenerator* ActiveGenerator() const = 0;
};

class ILevelSystem {
 public:
  virtual ~ILevelSystem() = default;
  virtual int CurrentLevel() const = 0;
  virtual void LevelUp() = 0;
  virtual ILevelSettings* CurrentLevelSettings() const = 0;
};

}  // namespace Orvn

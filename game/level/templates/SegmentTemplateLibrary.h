#pragma once
// Every template of content/templates, by name: the provider the level loader
// asks for a template's Prefab. Loading reads the whole folder once and lays
// out every segment, so bad content stops start-up with a message naming the
// file, the piece and the field, never halfway through a level.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Prefab.h"
#include "game/level/templates/PassabilityChecker.h"
#include "game/level/templates/SegmentDressing.h"
#include "game/level/templates/SegmentLayout.h"

class SegmentTemplateLibrary {
 public:
  static constexpr std::string_view kGem = "gem";
  static constexpr std::string_view kHeart = "heart";
  static constexpr std::string_view kKey = "key";

  // Reads every "*.json" of `folder` (the content folder's "templates").
  static std::unique_ptr<SegmentTemplateLibrary> Load(const std::filesystem::path& folder,
                                                      SegmentDressing dressing = {});

  SegmentTemplateLibrary() = default;
  SegmentTemplateLibrary(const SegmentTemplateLibrary&) = delete;
  SegmentTemplateLibrary& operator=(const SegmentTemplateLibrary&) = delete;

  // Adds one template (its name must be new); segments with gems need the gem template first.
  void Add(SegmentTemplate source);

  // The template's recipe, or none for an unknown name. Stays valid while the library lives.
  const engine::Prefab* Find(std::string_view name) const;
  const SegmentLayout* Layout(std::string_view name) const;
  // A skilled player's line through the segment (PassabilityChecker with the default rules),
  // worked out the first time it is asked for and kept for the library's life (a process works
  // out each template's once, not each level); none for a pickup or unknown name.
  const PassLine* Line(std::string_view name) const;
  // Works out every template's line now (a couple of milliseconds): a bot calls it as its first
  // ride starts, so no template a level spawns later has its line worked out mid-ride.
  void WorkOutAllLines() const;
  const SegmentTemplate* Template(std::string_view name) const;
  std::vector<std::string> Names() const;
  // The template has spots where the level's gem builder may place gems (one builder each).
  bool HasGemSpots(std::string_view name) const;

  // Hooks for the game's components; set them before instantiating.
  SegmentDressing& Dressing() { return dressing_; }

 private:
  struct Entry {
    SegmentTemplate source;
    std::unique_ptr<SegmentLayout> layout;
    mutable std::optional<PassLine> line;
    engine::Prefab prefab;
  };
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
  SegmentDressing dressing_;
};

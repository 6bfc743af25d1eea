#pragma once
// The segment catalogue as loaded from content: the features, the segment kinds (in
// catalogue order) and the normal-level length settings. The loader is strict: any
// content it cannot use stops loading with one CatalogueError naming the file, the
// entry, the field and what was expected.
//
// Besides the shape of each entry it checks what the sequence relies on: every
// required feature exists, every enabled kind has a template that can be chosen, and
// some kind may follow anything at any level (so no level ever runs out of candidates).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "game/level/MasterSequence.h"
#include "game/level/UnlockAsset.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/level/UnlockableSegmentAssetCollection.h"

namespace engine {
class LocalizationTable;
}

// Bad catalogue content, caught as any other content error at start-up.
class ISegmentTemplateProvider;

class CatalogueError : public engine::ContentError {
 public:
  using engine::ContentError::ContentError;
};

class ISegmentTemplateProvider;

class SegmentCatalogue {
 public:
  // The most segments a level may be made of: a longer one would be a typo, not a level.
  static constexpr int32_t kMaxLevelLength = 100;
  static constexpr const char* FeaturesFile = "features.json";
  static constexpr const char* KindsFile = "kinds.json";
  static constexpr const char* LevelLengthFile = "level-length.json";

  // Loads the three files of `folder` (the content folder's "catalogue").
  static std::unique_ptr<SegmentCatalogue> Load(const std::filesystem::path& folder);

  SegmentCatalogue() = default;
  SegmentCatalogue(const SegmentCatalogue&) = delete;
  SegmentCatalogue& operator=(const SegmentCatalogue&) = delete;

  const UnlockableSegmentAssetCollection& Segments() const { return segments_; }
  const MasterSequence::Settings& LevelLength() const { return levelLength_; }
  const std::vector<std::unique_ptr<UnlockAsset>>& Features() const { return features_; }
  const UnlockAsset* FindFeature(const std::string& name) const;
  const UnlockableSegmentAsset* FindKind(const std::string& name) const;
  // An unlock notice shows a feature's preview and its name, so both must exist: the
  // preview among the templates, the name's term in every language of the table.
  // Throws CatalogueError naming the feature and what is missing.
  void CheckFeatures(const ISegmentTemplateProvider& templates, const engine::LocalizationTable& table) const;
  // Every template a kind is drawn with, and every feature's preview, must exist: a dangling
  // name would otherwise fail each level that draws it. Throws CatalogueError naming the field.
  void CheckTemplates(const ISegmentTemplateProvider& templates) const;

 private:
  void LoadFeatures(const std::filesystem::path& file);
  void LoadKinds(const std::filesystem::path& file);
  void LoadLevelLength(const std::filesystem::path& file);

  std::vector<std::unique_ptr<UnlockAsset>> features_;
  std::vector<std::unique_ptr<UnlockableSegmentAsset>> kinds_;
  UnlockableSegmentAssetCollection segments_;
  MasterSequence::Settings levelLength_;
  std::string featuresFile_, kindsFile_;
};

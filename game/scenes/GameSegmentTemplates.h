#pragma once
// The game's segment templates: the template library's segments, dressed with the
// game's own components when they are built - collectables paying into their
// currencies, boost pads, launch pads and their targets, obstacles, landing cells,
// gem builders and ramp extenders - and registered in the level's live segment
// collection. This is the provider the level content asks for templates.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "game/level/ISegmentTemplateProvider.h"
#include "game/level/templates/SegmentTemplateLibrary.h"
#include "game/scenes/PieceActions.h"

namespace engine {
class AssetRegistry;
class GameObject;
}
class LevelContent;

namespace Orvn {

class GameSegmentTemplates final : public ISegmentTemplateProvider {
 public:
  GameSegmentTemplates(const std::filesystem::path& contentDir, engine::AssetRegistry& registry);

  // A landing cell's multiplier label: where its base line stands in the cell and its line height.
  static constexpr engine::Vector3 kLandingLabelPosition{0.0f, 0.05f, -0.7f};
  static constexpr float kLandingLabelHeight = 0.95f;
  // Makes a built cell a LandingCell with its multiplier written on a world label.
  static void DressLandingCell(engine::GameObject& cell, float multiplier, const engine::Color& color);

  const engine::Prefab* Find(std::string_view name) const override;
  const SegmentTemplateLibrary& Library() const { return *library_; }
  // The level's randomizer, level number and loaded settings, once the level content exists.
  void Bind(LevelContent& content) { content_ = &content; }
  // Makes this the provider tools get from ISegmentTemplateProvider::Make.
  static void RegisterFactory();

 private:
  // The one material of hazards in the coloured variant; its colour is the content's.
  static constexpr const char* kColouredHazardMaterial = "ColouredHazard";
  static constexpr const char* kColouredHazardColour = "ColouredObstacleColor";
  static constexpr const char* kObstacleHighlightColour = "ObstacleHighlightColor";
  engine::Material& ColouredHazardMaterial() const;
  // The coloured variant and the highlight of passed obstacles, on a built segment's hazards.
  void DressHazards(engine::GameObject& root, engine::GameObject& hazards) const;
  // The awareness sensor a sensor piece asks for, acting on the hero's first pass.
  void DressSensor(engine::GameObject& sensor, const TemplatePiece& piece, engine::Transform* end) const;
  void Dress();
  engine::AssetRegistry& registry_;
  std::unique_ptr<SegmentTemplateLibrary> library_;
  PieceActions actions_;
  mutable std::map<std::string, std::unique_ptr<engine::Prefab>, std::less<>> wrapped_;
  LevelContent* content_ = nullptr;
};

}  // namespace Orvn

/*
 * Loads templates from a folder, checks and lays them out, and hands out prefabs that build them
 * later. Load sorts the files and adds pickups before segments; Add does the checking and stores
 * the entry. A prefab's build function holds pointers to the library and to its entry, so entries
 * live on the heap and are not removed, and the library cannot be copied. Pass lines are worked
 * out later, on request, and cached in the entry.
 */
#include "game/level/templates/SegmentTemplateLibrary.h"

#include <algorithm>

#include "engine/assets/ContentError.h"
#include "game/level/templates/SegmentTemplateBuilder.h"

using engine::ContentError;

std::unique_ptr<SegmentTemplateLibrary> SegmentTemplateLibrary::Load(const std::filesystem::path& folder,
                                                                     SegmentDressing dressing) {
  // With the error code a missing folder does not throw a filesystem error here; it ends in the
  // ContentError below, like other bad content.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    throw ContentError::At(folder.filename().string(), "", "", "a folder of segment templates");
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is not specified, so sorting makes the load order, and with it the first error
  // reported, the same on every machine.
  std::sort(files.begin(), files.end());

  auto library = std::make_unique<SegmentTemplateLibrary>();
  library->dressing_ = std::move(dressing);
  std::vector<SegmentTemplate> segments;
  for (const auto& file : files) {
    // Lookups go by the name inside the file, so it must match the file name: "gem.json" has to
    // hold a template named "gem".
    SegmentTemplate t = SegmentTemplate::Load(file);
    if (t.name != file.stem().string())
      throw ContentError::At(t.file, t.name, "name", "the file's own name \"" + file.stem().string() + "\"");
    // Pickups first: segments are made with them.
    if (t.isPickup)
      library->Add(std::move(t));
    else
      segments.push_back(std::move(t));
  }
  for (SegmentTemplate& t : segments) library->Add(std::move(t));
  return library;
}

// The entry goes into the map as the last step, so a template that fails a check or its layout
// leaves the library as it was. The raw pointer stays good after the move, since moving the
// unique_ptr does not move the entry.
void SegmentTemplateLibrary::Add(SegmentTemplate source) {
  if (entries_.count(source.name))
    throw ContentError::At(source.file, source.name, "name", "a template name not used by another template");
  auto entry = std::make_unique<Entry>();
  entry->source = std::move(source);
  Entry* e = entry.get();
  e->prefab.name = e->source.name;
  if (e->source.isPickup) {
    // dressing_ is read when the prefab is built, not now, so hooks set through Dressing() after
    // loading still take effect.
    e->prefab.build = [this, e](engine::GameObject& root) {
      SegmentTemplateBuilder::BuildPickup(root, e->source, dressing_);
    };
  } else {
    // Laid out from the entry's copy; the parameter has been moved from by now.
    e->layout = std::make_unique<SegmentLayout>(e->source);
    e->source.pathLength = e->layout->length();
    bool hasGems = std::any_of(e->layout->parts().begin(), e->layout->parts().end(),
                               [](const LayoutPart& p) { return p.role == PartRole::Gem; });
    // Looked up once and kept in the build function. A gem template added after this segment would
    // not be picked up.
    const engine::Prefab* gem = Find(kGem);
    if (hasGems && !gem)
      throw ContentError::At(e->source.file, e->source.name, "pieces", "a \"gem\" template for its gems");
    e->prefab.build = [this, e, gem](engine::GameObject& root) {
      SegmentTemplateBuilder::BuildSegment(root, *e->layout, gem, dressing_);
    };
  }
  entries_.emplace(e->source.name, std::move(entry));
}

const engine::Prefab* SegmentTemplateLibrary::Find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second->prefab;
}

const SegmentLayout* SegmentTemplateLibrary::Layout(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second->layout.get();
}

// The stored line is not worked out again or replaced, so a pointer handed out stays valid as long
// as the library does.
const PassLine* SegmentTemplateLibrary::Line(std::string_view name) const {
  auto it = entries_.find(name);
  if (it == entries_.end() || !it->second->layout) return nullptr;
  Entry& e = *it->second;
  if (!e.line) e.line = PassabilityChecker().Check(*e.layout);
  return &*e.line;
}

// Passes over pickups and lines already known, so a second call costs no more than the walk.
void SegmentTemplateLibrary::WorkOutAllLines() const {
  for (const auto& [name, entry] : entries_)
    if (entry->layout && !entry->line) entry->line = PassabilityChecker().Check(*entry->layout);
}

// Layout gives null for an unknown name and for a pickup, so both answer false.
bool SegmentTemplateLibrary::HasGemSpots(std::string_view name) const {
  const SegmentLayout* layout = Layout(name);
  if (!layout) return false;
  for (const LayoutPart& part : layout->parts())
    if (part.role == PartRole::GemSpot) return true;
  return false;
}

const SegmentTemplate* SegmentTemplateLibrary::Template(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second->source;
}

std::vector<std::string> SegmentTemplateLibrary::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : entries_) out.push_back(name);
  return out;
}

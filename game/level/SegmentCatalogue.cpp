/*
 * Turns the three JSON files of a catalogue folder into the features, kinds and level length
 * settings the game draws its levels from. Each loader goes through the small readers below, which
 * check a field's type and range and carry a Where along so that a failure can say where it
 * happened. The first bad value throws and ends the load. Kinds point at features, so features are
 * loaded first, and both stay owned by the catalogue. CheckFeatures and CheckTemplates compare the
 * loaded names with the templates and translations, and so are separate calls made after loading.
 */
#include "game/level/SegmentCatalogue.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/localization/LocalizationTable.h"
#include "engine/core/FileText.h"
#include "game/level/ISegmentTemplateProvider.h"
#include "game/level/UnlockableSegmentNames.h"

namespace {

using nlohmann::json;

// Where a value sits, for the one message that names file, entry and field.
struct Where {
  std::string file;
  // Empty when the message concerns the file as a whole; Fail then leaves it out.
  std::string entry;

  // A null found means the field is absent; otherwise the offending JSON is dumped into the
  // message. It never returns, which is why callers go on to use the value without an else branch.
  [[noreturn]] void Fail(std::string_view field, std::string_view expected, const json* found) const {
    std::string at = entry.empty() ? file : fmt::format("{}: {}", file, entry);
    if (found == nullptr) throw CatalogueError(fmt::format("{}: field \"{}\" is missing; expected {}", at, field, expected));
    throw CatalogueError(fmt::format("{}: field \"{}\": expected {}, found {}", at, field, expected, found->dump()));
  }
};

// Read and parse failures are thrown as the same error type as a bad field, so whoever calls Load
// can handle them together.
json ReadFile(const std::filesystem::path& file) {
  engine::FileText::Result text = engine::FileText::Read(file);
  if (!text.exists || !text.error.empty())
    throw CatalogueError(fmt::format("{}: cannot be read{}", file.string(), text.error.empty() ? "" : " (" + text.error + ")"));
  json j;
  std::string error;
  if (!engine::FileText::ParseJson(text.contents, j, error))
    throw CatalogueError(fmt::format("{}: not valid JSON: {}", file.string(), error));
  return j;
}

// Catches misspelt optional fields, which would otherwise quietly leave the default in place:
// "isCornr" is an error instead of a kind that is not a corner. Callers make sure first that the
// value is an object.
void OnlyFields(const json& object, const Where& at, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.items()) {
    bool ok = false;
    for (std::string_view k : known) ok = ok || k == key;
    if (!ok) {
      std::string list;
      for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      throw CatalogueError(fmt::format("{}: {}: unknown field \"{}\"; expected one of: {}", at.file, at.entry, key, list));
    }
  }
}

// Null means the key is absent. A key written with a JSON null gives a pointer to that null, so it
// fails the readers' type checks instead of taking a default. The pointer leads into the parsed
// document and is good only while that lives.
const json* Field(const json& object, std::string_view name) {
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

const json& Require(const json& object, std::string_view name, std::string_view expected, const Where& at) {
  const json* v = Field(object, name);
  if (v == nullptr) at.Fail(name, expected, nullptr);
  return *v;
}

// The fallback stands in for an absent field only; 0, 1 or "true" in quotes are refused.
bool Bool(const json& object, std::string_view name, bool fallback, const Where& at) {
  const json* v = Field(object, name);
  if (v == nullptr) return fallback;
  if (!v->is_boolean()) at.Fail(name, "true or false", v);
  return v->get<bool>();
}

// A null v fails, so passing Field's result straight in makes the field required. For an optional
// field the caller looks it up first and comes here only when it is present.
int32_t NonNegativeInt(const json* v, std::string_view name, const Where& at, int32_t minimum = 0,
                       int32_t maximum = std::numeric_limits<int32_t>::max()) {
  // Built before the checks so that each failure quotes the same range, for instance "a whole
  // number from 1 to 100" for a level length.
  const std::string expected =
      maximum != std::numeric_limits<int32_t>::max() ? fmt::format("a whole number from {} to {}", minimum, maximum)
      : minimum == 0                                 ? "a whole number of 0 or more"
                                                     : fmt::format("a whole number of {} or more", minimum);
  if (v == nullptr) at.Fail(name, expected, nullptr);
  // The JSON library stores 5.0 as a floating-point number, so it is refused here although its
  // value is whole.
  if (!v->is_number_integer()) at.Fail(name, expected, v);
  // The library keeps non-negative whole numbers as unsigned 64-bit, and 18446744073709551615
  // would read as -1 through int64_t. Comparing as unsigned first means the conversion below sees
  // only values it can hold.
  if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    at.Fail(name, expected, v);
  }
  const int64_t x = v->get<int64_t>();
  if (x < minimum || x > maximum) at.Fail(name, expected, v);
  return static_cast<int32_t>(v->get<int64_t>());
}

// Takes whole numbers as well as decimals. Because no value can be negative, a sum of them above 0
// proves that at least one is above 0, which ReadLengthSettings relies on.
double NonNegativeNumber(const json* v, std::string_view name, const Where& at) {
  if (v == nullptr) at.Fail(name, "a number of 0 or more", nullptr);
  if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0.0) {
    at.Fail(name, "a number of 0 or more", v);
  }
  return v->get<double>();
}

// An optional text may be absent or empty, and both give an empty string; a required one must be
// present and hold at least one character.
std::string Text(const json& object, std::string_view name, const Where& at, bool required) {
  const json* v = Field(object, name);
  if (v == nullptr) {
    if (required) at.Fail(name, "a text", nullptr);
    return {};
  }
  if (!v->is_string() || (required && v->get<std::string>().empty())) at.Fail(name, "a non-empty text", v);
  return v->get<std::string>();
}

// An empty list passes; callers that need an entry test for that themselves.
const json& List(const json& object, std::string_view name, const Where& at) {
  const json& v = Require(object, name, "a list", at);
  if (!v.is_array()) at.Fail(name, "a list", &v);
  return v;
}

// Serves the default settings and each level's override alike, so both obey the same rules.
LevelLengthSettings ReadLengthSettings(const json& v, const Where& at) {
  if (!v.is_object()) throw CatalogueError(fmt::format("{}: {}: expected an object, found {}", at.file, at.entry, v.dump()));
  OnlyFields(v, at, {"levelLengthWeightedChance"});
  const json& list = List(v, "levelLengthWeightedChance", at);
  LevelLengthSettings settings;
  // Removes whatever entries a fresh settings object may start with, leaving only those from the
  // file.
  settings.levelLengthWeightedChance.clear();
  double total = 0.0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Where entry{at.file, fmt::format("{}, levelLengthWeightedChance[{}]", at.entry, i)};
    const json& e = list[i];
    if (!e.is_object()) throw CatalogueError(fmt::format("{}: {}: expected an object of value and proportion, found {}", entry.file, entry.entry, e.dump()));
    OnlyFields(e, entry, {"value", "proportion"});
    const int32_t count = NonNegativeInt(Field(e, "value"), "value", entry, 1, SegmentCatalogue::kMaxLevelLength);
    const double weight = NonNegativeNumber(Field(e, "proportion"), "proportion", entry);
    total += weight;
    settings.levelLengthWeightedChance.push_back(ProportionValueInt::Create(weight, count));
  }
  // An empty list ends here too, since its total stays 0. Single zeros are allowed: proportions 0
  // and 3 total 3 and pass, 0 and 0 fail.
  if (!(total > 0.0)) at.Fail("levelLengthWeightedChance", "at least one entry with a proportion above 0", &list);
  return settings;
}

}  // namespace

// LoadFeatures must run before LoadKinds, which looks up required features by name. If a loader
// throws, the partly filled catalogue is destroyed with the unique_ptr, so a caller never gets an
// incomplete one.
std::unique_ptr<SegmentCatalogue> SegmentCatalogue::Load(const std::filesystem::path& folder) {
  auto catalogue = std::make_unique<SegmentCatalogue>();
  catalogue->LoadFeatures(folder / FeaturesFile);
  catalogue->LoadKinds(folder / KindsFile);
  catalogue->LoadLevelLength(folder / LevelLengthFile);
  return catalogue;
}

// Null when the name is unknown. The pointer stays good as long as the catalogue, because
// features_ holds owning pointers: growing the vector moves those, not the assets.
const UnlockAsset* SegmentCatalogue::FindFeature(const std::string& name) const {
  for (const auto& f : features_) {
    if (f->name == name) return f.get();
  }
  return nullptr;
}

// Exact, case-sensitive match. During loading null is the expected answer, since LoadKinds uses
// this to refuse a kind listed twice.
const UnlockableSegmentAsset* SegmentCatalogue::FindKind(const std::string& name) const {
  for (const auto& k : kinds_) {
    if (k->name == name) return k.get();
  }
  return nullptr;
}

void SegmentCatalogue::LoadFeatures(const std::filesystem::path& path) {
  const std::string file = path.string();
  // Kept for CheckTemplates, which names the file in its messages after the loader's path is gone.
  featuresFile_ = file;
  const json doc = ReadFile(path);
  const Where top{file, ""};
  if (!doc.is_object()) top.Fail("features", "an object holding a list", &doc);
  OnlyFields(doc, Where{file, "top level"}, {"features"});
  const json& list = List(doc, "features", top);
  std::set<std::string> keys;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    // An entry goes by its index until its name has been read, then by its name: a third feature
    // without a name is reported as features[2].
    Where at{file, fmt::format("features[{}]", i)};
    if (!e.is_object()) throw CatalogueError(fmt::format("{}: {}: expected an object, found {}", file, at.entry, e.dump()));
    auto feature = std::make_unique<UnlockAsset>();
    feature->name = Text(e, "name", at, true);
    at.entry = fmt::format("feature \"{}\"", feature->name);
    OnlyFields(e, at, {"name", "unlockedObjectName", "localizedName", "unlockedObject3DPreviewPrefab", "unlockedAtLevel"});
    // The new feature joins features_ only at the end of the loop body, so this search covers
    // earlier entries and cannot find the feature itself.
    if (FindFeature(feature->name)) throw CatalogueError(fmt::format("{}: {}: the name is used twice", file, at.entry));
    feature->unlockedObjectName = Text(e, "unlockedObjectName", at, true);
    if (!UnlockAsset::IsKnownKey(feature->unlockedObjectName)) {
      at.Fail("unlockedObjectName", "one of RAILS, SLOPES, RAMPS, LOOPS, JUMPS, BUMPS, CORNERS, BOOSTS",
              Field(e, "unlockedObjectName"));
    }
    // insert gives false for a key already in the set, so two features cannot share RAMPS even
    // under different names.
    if (!keys.insert(feature->unlockedObjectName).second) {
      throw CatalogueError(fmt::format("{}: {}: feature key {} is already given by another feature", file, at.entry,
                                       feature->unlockedObjectName));
    }
    feature->localizedName = Text(e, "localizedName", at, false);
    feature->unlockedObject3DPreviewPrefab = Text(e, "unlockedObject3DPreviewPrefab", at, false);
    // When the field is absent the asset keeps its own default; 0 is accepted.
    if (const json* level = Field(e, "unlockedAtLevel")) feature->unlockedAtLevel = NonNegativeInt(level, "unlockedAtLevel", at);
    features_.push_back(std::move(feature));
  }
}

// Both names are optional in the file, so a feature without a preview or a term passes; only names
// that are given are looked up.
void SegmentCatalogue::CheckFeatures(const ISegmentTemplateProvider& templates,
                                     const engine::LocalizationTable& table) const {
  for (const auto& f : features_) {
    const std::string where = fmt::format("{}: feature \"{}\"", FeaturesFile, f->name);
    if (!f->unlockedObject3DPreviewPrefab.empty() && !templates.Find(f->unlockedObject3DPreviewPrefab))
      throw CatalogueError(fmt::format("{}: field \"unlockedObject3DPreviewPrefab\": there is no template \"{}\"",
                                       where, f->unlockedObject3DPreviewPrefab));
    if (f->localizedName.empty()) continue;
    // Goes by the language's position in the table, so the message can name the first language
    // that lacks the term.
    for (size_t i = 0; i < table.Languages().size(); ++i)
      if (!table.Translation(f->localizedName, static_cast<int>(i)))
        throw CatalogueError(fmt::format("{}: field \"localizedName\": the term \"{}\" has no {} translation",
                                         where, f->localizedName, table.Languages()[i].name));
  }
}

// Builds each kind from its own fields, then its required features, then its templates, and adds
// it once all of them have passed. The check over the whole list comes last, as it needs every
// kind. features_ must already be filled.
void SegmentCatalogue::LoadKinds(const std::filesystem::path& path) {
  const std::string file = path.string();
  kindsFile_ = file;
  const json doc = ReadFile(path);
  const Where top{file, ""};
  if (!doc.is_object()) top.Fail("kinds", "an object holding a list", &doc);
  OnlyFields(doc, Where{file, "top level"}, {"kinds"});
  const json& list = List(doc, "kinds", top);
  for (size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    Where at{file, fmt::format("kinds[{}]", i)};
    if (!e.is_object()) throw CatalogueError(fmt::format("{}: {}: expected an object, found {}", file, at.entry, e.dump()));
    auto kind = std::make_unique<UnlockableSegmentAsset>();
    kind->name = Text(e, "name", at, true);
    at.entry = fmt::format("kind \"{}\"", kind->name);
    if (!UnlockableSegmentNames::IsKnown(kind->name)) at.Fail("name", "the name of a segment kind of this game", Field(e, "name"));
    if (FindKind(kind->name)) throw CatalogueError(fmt::format("{}: {}: the kind is listed twice", file, at.entry));
    OnlyFields(e, at,
               {"name", "isEnabled", "spawnChanceWeight", "isCorner", "direction", "isJump", "limitedSpawnCount",
                "spawnCountLimit", "preventRepeats", "requiresUnlocks", "requiredUnlocks", "segmentRepresentations"});
    kind->isEnabled = Bool(e, "isEnabled", true, at);
    kind->spawnChanceWeight = NonNegativeInt(Field(e, "spawnChanceWeight"), "spawnChanceWeight", at);
    kind->isCorner = Bool(e, "isCorner", false, at);
    if (const json* d = Field(e, "direction")) {
      if (*d == "Left") kind->direction = CornerDirection::Left;
      else if (*d == "Right") kind->direction = CornerDirection::Right;
      else at.Fail("direction", "\"Left\" or \"Right\"", d);
    }
    kind->isJump = Bool(e, "isJump", false, at);
    kind->limitedSpawnCount = Bool(e, "limitedSpawnCount", false, at);
    if (const json* limit = Field(e, "spawnCountLimit")) kind->spawnCountLimit = NonNegativeInt(limit, "spawnCountLimit", at);
    kind->preventRepeats = Bool(e, "preventRepeats", false, at);

    if (const json* required = Field(e, "requiredUnlocks")) {
      if (!required->is_array()) at.Fail("requiredUnlocks", "a list of feature names", required);
      for (const json& r : *required) {
        // A value that is not a text becomes null like an unknown name, so both mistakes share one
        // message.
        const UnlockAsset* feature = r.is_string() ? FindFeature(r.get<std::string>()) : nullptr;
        if (feature == nullptr) at.Fail("requiredUnlocks", "names of features listed in features.json", &r);
        // Points at the entry owned by features_, so a kind must not be used after its catalogue
        // is gone.
        kind->requiredUnlocks.push_back(feature);
      }
    }
    // Listing a feature is enough to switch the requirement on: the fallback is true when
    // requiredUnlocks has entries. The list must therefore be filled before this line.
    kind->requiresUnlocks = Bool(e, "requiresUnlocks", !kind->requiredUnlocks.empty(), at);
    // Only an explicit false gets here with a filled list, because an absent field would have
    // become true; the lookup in the message thus finds the field.
    if (!kind->requiresUnlocks && !kind->requiredUnlocks.empty()) {
      at.Fail("requiresUnlocks", "true when requiredUnlocks lists features (they would be ignored)", Field(e, "requiresUnlocks"));
    }

    const json& templates = List(e, "segmentRepresentations", at);
    if (templates.empty()) at.Fail("segmentRepresentations", "at least one template", &templates);
    // One set for each kind, so a template may still be shared by different kinds.
    std::set<std::string> seen;
    for (size_t t = 0; t < templates.size(); ++t) {
      const json& s = templates[t];
      const Where st{file, fmt::format("{}, segmentRepresentations[{}]", at.entry, t)};
      if (!s.is_object()) throw CatalogueError(fmt::format("{}: {}: expected an object, found {}", file, st.entry, s.dump()));
      OnlyFields(s, st, {"template", "spawnWeight", "isNew"});
      LevelSegmentAsset segment;
      segment.SetRepresentation(Text(s, "template", st, true));
      if (!seen.insert(segment.segmentRepresentation).second) {
        throw CatalogueError(fmt::format("{}: {}: template \"{}\" is listed twice", file, st.entry, segment.segmentRepresentation));
      }
      // Without the field the segment keeps its default weight. A weight of 0 is allowed for
      // single templates, subject to the sum below.
      if (const json* w = Field(s, "spawnWeight")) segment.spawnWeight = static_cast<float>(NonNegativeNumber(w, "spawnWeight", st));
      segment.isNew = Bool(s, "isNew", false, st);
      kind->segmentRepresentations.push_back(std::move(segment));
    }
    // A disabled kind skips this, so it may list templates that cannot be chosen. While
    // OBSTACLES_ENABLE_NEW is off, new templates add nothing: weight 0 beside a new one of 5 sums
    // to 0 and fails, weight 1 beside it sums to 1 and passes.
    if (kind->IsEnabled()) {
      double eligible = 0.0;
      for (const LevelSegmentAsset& s : kind->segmentRepresentations) {
        if (!s.isNew || OldRemoteValues::OBSTACLES_ENABLE_NEW) eligible += s.spawnWeight;
      }
      if (!(eligible > 0.0)) {
        at.Fail("segmentRepresentations", "a template that is not new with a spawnWeight above 0", &templates);
      }
    }
    // Must come before the move, which leaves kind null. The collection is given the bare pointer
    // while kinds_ takes ownership; the move does not change the asset's address.
    segments_.Add(kind.get());
    kinds_.push_back(std::move(kind));
  }

  // The first segment of a level can never be a corner or a jump, and later ones may be
  // refused by the spawn-count and repeat rules: one kind free of all of them keeps every
  // level supplied.
  bool anyAlwaysEligible = false;
  for (const auto& k : kinds_) {
    // A kind marked as limited but with a spawnCountLimit of 0 still counts as free here, while a
    // limit of 3 rules it out. An empty list of kinds leaves the flag false and fails below.
    const bool free = k->IsEnabled() && k->IsUnlocked(1) && !k->isCorner && !k->isJump && !k->preventRepeats &&
                      !(k->limitedSpawnCount && k->spawnCountLimit > 0) && k->spawnChanceWeight > 0;
    anyAlwaysEligible = anyAlwaysEligible || free;
  }
  if (!anyAlwaysEligible) {
    throw CatalogueError(fmt::format(
        "{}: kinds: no kind can be chosen everywhere; expected at least one enabled kind with a spawnChanceWeight above 0 "
        "that needs no feature beyond level 1 and is neither a corner, a jump, repeat-free nor spawn-limited",
        file));
  }
}

// Needs nothing from the other two files. The default settings are required, the overrides
// optional; each override is keyed by its level number.
void SegmentCatalogue::LoadLevelLength(const std::filesystem::path& path) {
  const std::string file = path.string();
  const json doc = ReadFile(path);
  const Where top{file, "top level"};
  if (!doc.is_object()) throw CatalogueError(fmt::format("{}: expected an object, found {}", file, doc.dump()));
  OnlyFields(doc, top, {"defaultLevelLengthSettings", "levelLengthOverrides"});
  levelLength_.defaultLevelLengthSettings =
      ReadLengthSettings(Require(doc, "defaultLevelLengthSettings", "level length settings", top),
                         Where{file, "defaultLevelLengthSettings"});
  if (const json* overrides = Field(doc, "levelLengthOverrides")) {
    if (!overrides->is_object()) top.Fail("levelLengthOverrides", "an object from level number to settings", overrides);
    for (const auto& [key, value] : overrides->items()) {
      int32_t level = 0;
      // Nine digits at most keep std::stoi in range: 999999999 fits a 32-bit int, 9999999999 does
      // not. A key with a sign, a space or a letter leaves level at 0 and so ends in the same
      // error as the key "0".
      const bool digits = !key.empty() && key.size() <= 9 && key.find_first_not_of("0123456789") == std::string::npos;
      if (digits) level = std::stoi(key);
      if (level < 1) {
        throw CatalogueError(fmt::format("{}: levelLengthOverrides: key \"{}\": expected a level number of 1 or more", file, key));
      }
      levelLength_.levelLengthOverrides[level] = ReadLengthSettings(value, Where{file, fmt::format("levelLengthOverrides[\"{}\"]", key)});
    }
  }
}

// Covers disabled kinds as well as enabled ones, and stops at the first name that leads nowhere.
void SegmentCatalogue::CheckTemplates(const ISegmentTemplateProvider& templates) const {
  // A prefab can be found and still test false; that counts as missing too.
  auto exists = [&templates](const std::string& name) {
    const engine::Prefab* p = templates.Find(name);
    return p && *p;
  };
  for (size_t i = 0; i < kinds_.size(); ++i) {
    const auto& representations = kinds_[i]->segmentRepresentations;
    for (size_t t = 0; t < representations.size(); ++t) {
      const std::string& name = representations[t].segmentRepresentation;
      if (!exists(name))
        throw CatalogueError(fmt::format("{}: kind \"{}\", segmentRepresentations[{}]: field \"template\": expected the "
                                         "name of a segment template, found \"{}\"",
                                         kindsFile_, kinds_[i]->name, t, name));
    }
  }
  for (const auto& feature : features_) {
    const std::string& name = feature->unlockedObject3DPreviewPrefab;
    // An empty preview name means the feature has none, which is allowed.
    if (!name.empty() && !exists(name))
      throw CatalogueError(fmt::format("{}: feature \"{}\": field \"unlockedObject3DPreviewPrefab\": expected the name of "
                                       "a segment template, found \"{}\"",
                                       featuresFile_, feature->name, name));
  }
}

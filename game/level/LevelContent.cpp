/*
 * Turns generators.json into the level machinery of a scene in two stages. The records parse the
 * JSON and check its ranges; the constructor then copies them into entry lists and resolves their
 * names against the templates, the registry and each other, throwing a ContentError on a mismatch.
 * Build walks those lists later without checking the names again, so it relies on what the
 * constructor has proved. It makes the sequences first, then the generators that point at them,
 * then the loader and the level system. Generators, slots and loader keep pointers into this
 * object, so it has to outlive their use.
 */
#include "game/level/LevelContent.h"

#include "game/hero/motor/SpeedIncrement.h"

#include <fmt/format.h>
#include <fstream>
#include <tuple>

#include "engine/core/FileText.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelGeneratorVariableAdder.h"
#include "game/level/UnlockableSegmentAsset.h"

namespace {

// One weighted choice of level length. The lowest values let through are weight 0 and segments 1;
// a weight of -0.5 or a segment count of 0 stops the load.
struct LengthRecord {
  double weight = 0.0;
  int32_t segments = 0;
  void Read(engine::FieldReader& r) {
    r.Required("weight", weight);
    r.Required("segments", segments);
    if (weight < 0.0) r.Fail("weight", "a weight of 0 or more");
    if (segments < 1) r.Fail("segments", "a segment count of 1 or more");
  }
};

struct SequenceRecord {
  std::string name;
  // May be missing or empty in the JSON; LengthSettingsOf then keeps the catalogue's lengths for
  // this sequence.
  std::vector<LengthRecord> levelLength;
  void Read(engine::FieldReader& r) {
    r.Required("name", name);
    r.Optional("levelLength", levelLength);
  }
};

// Checks shape and ranges only. Whether the named templates exist is settled in the constructor,
// which has the template provider.
struct TutorialRecord {
  LevelContent::TutorialEntry entry;
  void Read(engine::FieldReader& r) {
    r.Required("name", entry.name);
    r.Required("hazardSegments", entry.hazardSegments);
    r.Required("railSegments", entry.railSegments);
    r.Required("spawnCount", entry.spawnCount);
    if (entry.hazardSegments.empty()) r.Fail("hazardSegments", "at least one template");
    if (entry.railSegments.empty()) r.Fail("railSegments", "at least one template");
    if (entry.spawnCount < 1 || entry.spawnCount > 50) r.Fail("spawnCount", "a segment count from 1 to 50");
  }
};

struct EndlessRecord {
  LevelContent::EndlessEntry entry;
  void Read(engine::FieldReader& r) {
    r.Required("name", entry.name);
    r.Required("minCornerSpawnChance", entry.minCornerSpawnChance);
    r.Required("minSegmentsBetweenCorners", entry.minSegmentsBetweenCorners);
    r.Required("maxSegmentsBetweenCorners", entry.maxSegmentsBetweenCorners);
    r.Required("segmentsToSpawn", entry.segmentsToSpawn);
    r.Optional("centrePoint", entry.centrePoint);
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too;
    // testing for below 0 or above 1 would let it through.
    if (!(entry.minCornerSpawnChance >= 0.0f && entry.minCornerSpawnChance <= 1.0f))
      r.Fail(r.Path("minCornerSpawnChance"), "a chance from 0 to 1");
    // The lower bound is settled first because the next test measures the upper one against it: 3
    // and 8 pass, while 8 and 3 fail on maxSegmentsBetweenCorners.
    if (!(entry.minSegmentsBetweenCorners >= 0.0f && entry.minSegmentsBetweenCorners <= 100.0f))
      r.Fail(r.Path("minSegmentsBetweenCorners"), "a segment count from 0 to 100");
    // Equal bounds are allowed: the chance is then full from that spacing on.
    if (!(entry.maxSegmentsBetweenCorners >= entry.minSegmentsBetweenCorners && entry.maxSegmentsBetweenCorners <= 100.0f))
      r.Fail(r.Path("maxSegmentsBetweenCorners"), "a segment count from minSegmentsBetweenCorners to 100");
    if (entry.segmentsToSpawn < 1 || entry.segmentsToSpawn > 100) r.Fail(r.Path("segmentsToSpawn"), "a segment count from 1 to 100");
  }
};

struct RandomRecord {
  LevelContent::RandomEntry entry;
  void Read(engine::FieldReader& r) {
    r.Required("name", entry.name);
    r.Required("segments", entry.segments);
    r.Optional("preventRepeating", entry.preventRepeating);
    r.Required("spawnCount", entry.spawnCount);
    if (entry.segments.empty()) r.Fail(r.Path("segments"), "at least one template");
    // The count is not compared with the length of the list: two templates with a spawnCount of 5
    // are accepted.
    if (entry.spawnCount < 1 || entry.spawnCount > 50) r.Fail(r.Path("spawnCount"), "a segment count from 1 to 50");
  }
};

struct SequenceRefRecord {
  LevelContent::SequenceRef ref;
  void Read(engine::FieldReader& r) {
    r.Required("name", ref.name);
    const bool listed = r.Optional("templates", ref.templates);
    const bool custom = r.Optional("custom", ref.custom);
    // The two flags tell whether each field was present, so equal flags mean both or neither. Past
    // this line exactly one was given, and the empty-list test below concerns just the references
    // that have a list.
    if (listed == custom) r.Fail("templates", "either a list of templates or a custom sequence, not both or neither");
    if (listed && ref.templates.empty()) r.Fail("templates", "at least one template");
  }
};

struct KitLevelRecord {
  std::string name;
  // The order of the JSON is kept right through to the built kit level. BodySequenceOf depends on
  // it, since it finds the body by its position from the end.
  std::vector<SequenceRefRecord> sequences;
  void Read(engine::FieldReader& r) {
    r.Required("name", name);
    r.Required("sequences", sequences);
    if (sequences.empty()) r.Fail("sequences", "at least one sequence");
  }
};

struct GeneratorRecord {
  std::string name, variable;
  int segmentsPerFrame = 0;
  bool endless = false;
  // Used when the JSON leaves them out. Both are range-checked even for a generator that is not
  // endless, although Build passes them on for endless ones alone.
  int segmentsAhead = 10, segmentsBehind = 3;
  std::vector<KitLevelRecord> levels;
  void Read(engine::FieldReader& r) {
    r.Required("name", name);
    r.Required("variable", variable);
    r.Optional("segmentsPerFrame", segmentsPerFrame);
    r.Optional("endless", endless);
    r.Optional("segmentsAhead", segmentsAhead);
    r.Optional("segmentsBehind", segmentsBehind);
    if (segmentsAhead < 1 || segmentsAhead > 50) r.Fail(r.Path("segmentsAhead"), "a segment count from 1 to 50");
    if (segmentsBehind < 0 || segmentsBehind > 50) r.Fail(r.Path("segmentsBehind"), "a segment count from 0 to 50");
    r.Required("levels", levels);
    if (levels.empty()) r.Fail("levels", "at least one kit level");
    if (segmentsPerFrame < 0) r.Fail("segmentsPerFrame", "0 (all at once) or more segments a frame");
  }
};

// Opens `file` but names `shown` in its messages. A missing file and a failed read end in the same
// error, with the reader's own text in brackets when it gave one.
nlohmann::json ReadJson(const std::filesystem::path& file, const std::string& shown) {
  engine::FileText::Result text = engine::FileText::Read(file);
  if (!text.exists || !text.error.empty())
    throw engine::ContentError(fmt::format("{}: cannot be read{}", shown, text.error.empty() ? "" : " (" + text.error + ")"));
  nlohmann::json j;
  std::string error;
  if (!engine::FileText::ParseJson(text.contents, j, error))
    throw engine::ContentError(fmt::format("{}: not valid JSON: {}", shown, error));
  return j;
}

}  // namespace

// The order of the steps matters: the four sequence lists are complete before references to them
// are checked, and the generators are known before the slots look for theirs. The registry,
// catalogue and template provider are held by reference, so they must outlive this object. For
// messages, a folder content/levels gives the file name levels/generators.json.
LevelContent::LevelContent(const std::filesystem::path& folder, const engine::AssetRegistry& registry,
                           const SegmentCatalogue& catalogue, const ISegmentTemplateProvider& templates)
    : file_((folder.filename() / GeneratorsFile).generic_string()),
      registry_(registry),
      catalogue_(catalogue),
      templates_(templates) {
  const nlohmann::json doc = ReadJson(folder / GeneratorsFile, file_);
  if (!doc.is_object()) throw engine::ContentError::At(file_, "", "", "an object with sequences and generators");
  engine::FieldReader r(doc, file_, "", &registry);
  std::vector<SequenceRecord> sequences;
  std::vector<GeneratorRecord> generators;
  SequenceRefRecord eolm;
  std::vector<TutorialRecord> tutorials;
  std::vector<EndlessRecord> endless;
  std::vector<RandomRecord> randoms;
  std::string endlessLevel;
  r.Required("sequences", sequences);
  r.Optional("tutorialSequences", tutorials);
  r.Optional("endlessSequences", endless);
  r.Optional("randomSequences", randoms);
  r.Optional("endlessLevel", endlessLevel);
  // Stays at the member's default of 10 when left out. It is checked at the end against each
  // endless generator and must be below its segmentsAhead: 9 with 10 ahead passes, but 10 with 10
  // fails, so an endless generator cannot leave both at their defaults.
  r.Optional("endlessPathRefreshRate", endlessPathRefreshRate_);
  r.Required("generators", generators);
  r.Required("eolmSequence", eolm);
  r.Required("gem", gem_);
  r.Required("heart", heart_);
  r.Required("key", key_);
  r.Finish();

  // Each name is compared with the entries accepted so far, so of two equal names the later one is
  // reported. Names have to be unique because the lookups by name stop at the first match.
  for (size_t i = 0; i < sequences.size(); ++i) {
    SequenceEntry e{sequences[i].name, {}};
    for (const LengthRecord& l : sequences[i].levelLength) e.levelLength.push_back({l.weight, l.segments});
    for (const SequenceEntry& seen : sequenceEntries_)
      if (seen.name == e.name) r.Fail(fmt::format("sequences[{}].name", i), "a name no other sequence has");
    sequenceEntries_.push_back(std::move(e));
  }
  // Tutorial sequences share one set of names with the normal ones, since a generator's "custom"
  // field does not say which kind it means. The Template calls serve only as checks here: the
  // prefab they return is dropped and Build looks it up again.
  for (size_t i = 0; i < tutorials.size(); ++i) {
    const TutorialEntry& t = tutorials[i].entry;
    const std::string at = fmt::format("tutorialSequences[{}]", i);
    for (const SequenceEntry& seen : sequenceEntries_)
      if (seen.name == t.name) r.Fail(at + ".name", "a name no other sequence has");
    for (const TutorialEntry& seen : tutorialEntries_)
      if (seen.name == t.name) r.Fail(at + ".name", "a name no other sequence has");
    for (size_t k = 0; k < t.hazardSegments.size(); ++k) Template(t.hazardSegments[k], fmt::format("{}.hazardSegments[{}]", at, k));
    for (size_t k = 0; k < t.railSegments.size(); ++k) Template(t.railSegments[k], fmt::format("{}.railSegments[{}]", at, k));
    tutorialEntries_.push_back(t);
  }
  // Captures the entry lists by reference, so it sees them grow as the loops below run. That is
  // how the second of two endless sequences with the same name is caught: the first is already in
  // the list.
  auto knownSequence = [&](const std::string& name) {
    for (const SequenceEntry& e : sequenceEntries_)
      if (e.name == name) return true;
    for (const TutorialEntry& e : tutorialEntries_)
      if (e.name == name) return true;
    for (const EndlessEntry& e : endlessEntries_)
      if (e.name == name) return true;
    for (const RandomEntry& e : randomEntries_)
      if (e.name == name) return true;
    return false;
  };
  for (size_t i = 0; i < endless.size(); ++i) {
    if (knownSequence(endless[i].entry.name)) r.Fail(fmt::format("endlessSequences[{}].name", i), "a name no other sequence has");
    endlessEntries_.push_back(endless[i].entry);
  }
  for (size_t i = 0; i < randoms.size(); ++i) {
    const RandomEntry& e = randoms[i].entry;
    const std::string at = fmt::format("randomSequences[{}]", i);
    if (knownSequence(e.name)) r.Fail(at + ".name", "a name no other sequence has");
    for (size_t k = 0; k < e.segments.size(); ++k) Template(e.segments[k], fmt::format("{}.segments[{}]", at, k));
    randomEntries_.push_back(e);
  }
  // Used once all four sequence lists are filled, so a reference may name a sequence of any kind,
  // wherever it stands in the file. `field` is the JSON path for the message, for example
  // generators[0].levels[1].sequences[2], to which .templates[0] or .custom is added.
  auto checkRef = [&](const SequenceRef& ref, const std::string& field) {
    for (size_t t = 0; t < ref.templates.size(); ++t) Template(ref.templates[t], fmt::format("{}.templates[{}]", field, t));
    if (!ref.custom.empty() && !knownSequence(ref.custom))
      r.Fail(field + ".custom", fmt::format("the name of a sequence listed under sequences, found \"{}\"", ref.custom));
  };
  for (size_t g = 0; g < generators.size(); ++g) {
    const std::string at = fmt::format("generators[{}]", g);
    // The asset's name is what ties a slot to its generator: the slot checks below, BodySequenceOf
    // and EndlessBody all compare it with the name of the slot's variable. Build also hands the
    // asset to the generator's object.
    if (!registry.Find<LevelGeneratorVariable>(generators[g].variable))
      r.Fail(at + ".variable", fmt::format("the name of a LevelGeneratorVariable asset, found \"{}\"", generators[g].variable));
    GeneratorEntry entry{generators[g].name, generators[g].variable, generators[g].segmentsPerFrame,
                         generators[g].endless, generators[g].segmentsAhead, generators[g].segmentsBehind, {}};
    for (size_t l = 0; l < generators[g].levels.size(); ++l) {
      std::vector<SequenceRef> refs;
      for (size_t s = 0; s < generators[g].levels[l].sequences.size(); ++s) {
        const SequenceRef& ref = generators[g].levels[l].sequences[s].ref;
        checkRef(ref, fmt::format("{}.levels[{}].sequences[{}]", at, l, s));
        refs.push_back(ref);
      }
      entry.levels.emplace_back(generators[g].levels[l].name, std::move(refs));
    }
    generators_.push_back(std::move(entry));
  }
  eolm_ = eolm.ref;
  checkRef(eolm_, "eolmSequence");
  // Comes after checkRef, so an unknown custom name is reported as unknown, and a known one is
  // refused here because this area takes only a list of templates.
  if (!eolm_.custom.empty()) r.Fail("eolmSequence.custom", "a list of templates (the area is a fixed stretch)");
  Template(gem_, "gem");
  Template(heart_, "heart");
  Template(key_, "key");
  catalogue.CheckTemplates(templates);

  slots_ = registry.Find<LevelSettingsCollection>(SlotsAsset);
  collectables_ = registry.Find<CollectableCollection>(CollectablesAsset);
  segments_ = registry.Find<LevelSegmentCoreCollection>(SegmentsAsset);
  // Reports the first of the three collections that is missing. This has to happen before the slot
  // loop, which dereferences slots_ straight away.
  for (auto [found, kind, name] : {std::tuple{slots_ != nullptr, "LevelSettingsCollection", SlotsAsset},
                                   {collectables_ != nullptr, "CollectableCollection", CollectablesAsset},
                                   {segments_ != nullptr, "LevelSegmentCoreCollection", SegmentsAsset}})
    if (!found) throw engine::ContentError(fmt::format("{}: the content holds no {} asset named \"{}\"", file_, kind, name));
  // An empty place in the collection is an error, not skipped. A slot's short sequence and
  // tutorial generator are optional and checked only when set, but its level generator must match
  // a generator entry.
  for (size_t i = 0; i < slots_->Count(); ++i) {
    const LevelSettings* s = (*slots_)[i].Get();
    if (!s) throw engine::ContentError::At(slots_->sourceFile(), SlotsAsset, fmt::format("items[{}]", i), "a level settings asset");
    if (!s->shortLevelSequenceName.empty() && !knownSequence(s->shortLevelSequenceName)) {
      throw engine::ContentError::At(s->sourceFile(), s->name(), "shortLevelSequence",
                                     fmt::format("the name of a sequence in {}, found \"{}\"", file_, s->shortLevelSequenceName));
    }
    if (s->tutorialGenerator) {
      bool tutorialBuilt = false;
      for (const GeneratorEntry& g : generators_) tutorialBuilt = tutorialBuilt || g.variable == s->tutorialGenerator->name();
      if (!tutorialBuilt)
        throw engine::ContentError::At(s->sourceFile(), s->name(), "tutorialGenerator",
                                       fmt::format("a generator variable that {} builds a generator for", file_));
    }
    bool built = false;
    for (const GeneratorEntry& g : generators_) built = built || g.variable == s->levelGenerator->name();
    if (!built)
      throw engine::ContentError::At(s->sourceFile(), s->name(), "levelGenerator",
                                     fmt::format("a generator variable that {} builds a generator for", file_));
  }
  // Without this name endlessSlot_ stays null, and EndlessSlot and EndlessBody return none. The
  // tests go from the asset's existence to its type to its generator, each one using what the one
  // before established, so they count on Fail not returning.
  if (!endlessLevel.empty()) {
    endlessSlot_ = registry.Find<LevelSettings>(endlessLevel);
    if (!endlessSlot_)
      r.Fail("endlessLevel", fmt::format("the name of a LevelSettings asset, found \"{}\"", endlessLevel));
    if (endlessSlot_->levelType != ::LevelType::Endless)
      r.Fail("endlessLevel", fmt::format("a LevelSettings asset whose levelType is Endless, found \"{}\" of levelType {}",
                                         endlessLevel, LevelTypeName(endlessSlot_->levelType)));
    const GeneratorEntry* endlessGenerator = nullptr;
    for (const GeneratorEntry& g : generators_)
      if (endlessSlot_->levelGenerator && g.variable == endlessSlot_->levelGenerator->name()) endlessGenerator = &g;
    // A matching variable alone is not enough: the generator entry must also be marked endless,
    // because Build sets the endless generation type and its segment window for those alone.
    if (!endlessGenerator || !endlessGenerator->endless)
      throw engine::ContentError::At(endlessSlot_->sourceFile(), endlessSlot_->name(), "levelGenerator",
                                     fmt::format("a generator variable that {} builds an endless generator for", file_));
  }
  // The hero must never ride off the joined path: it is joined again before the segments
  // built ahead of the hero run out.
  for (const GeneratorEntry& g : generators_)
    if (g.endless && (endlessPathRefreshRate_ < 1 || endlessPathRefreshRate_ >= g.segmentsAhead))
      r.Fail("endlessPathRefreshRate", fmt::format("a segment count from 1 to less than the segmentsAhead of \"{}\" ({})",
                                                   g.name, g.segmentsAhead));
}

// Refuses both an unknown name and a prefab that tests as empty. After the constructor has passed
// a name through here, Build uses the result of Find for it without a null test.
const engine::Prefab& LevelContent::Template(const std::string& name, const std::string& field) const {
  const engine::Prefab* p = templates_.Find(name);
  if (!p || !*p) throw engine::ContentError::At(file_, "", field, fmt::format("the name of a segment template, found \"{}\"", name));
  return *p;
}

// Builds a short-lived copy to read the currency from. The result points at `prefab` itself, not
// at the copy, so the prefab must live as long as the template is used. A prefab with no
// Collectable still gives a template, with an empty currency reference.
CollectableTemplate LevelContent::Pickup(engine::Scene& scene, const engine::Prefab& prefab) const {
  // The template's own Collectable says which currency it pays: read it from a copy.
  engine::GameObject& probe = scene.CreateObject("PickupProbe");
  // Switched off before the copy is placed under it, so the copy is not active in the scene while
  // it is inspected.
  probe.SetActive(false);
  engine::GameObject& copy = scene.Instantiate(prefab, &probe.transform());
  // The argument makes the search include inactive objects; the copy sits under an inactive parent
  // and could be missed otherwise.
  const Collectable* c = copy.GetComponentInChildren<Collectable>(true);
  CollectableTemplate t{&prefab, c ? c->currencyType : engine::Ref<engine::DataAsset>()};
  // The currency has to be taken out before this line, because `c` belongs to the copy that goes
  // with the probe.
  scene.DestroyImmediate(probe);
  return t;
}

// Starts from a copy of the catalogue's settings, so an unknown name, or a sequence without
// lengths of its own, gets them unchanged.
MasterSequence::Settings LevelContent::LengthSettingsOf(std::string_view sequenceName) const {
  MasterSequence::Settings settings = catalogue_.LevelLength();
  for (const SequenceEntry& e : sequenceEntries_)
    if (e.name == sequenceName && !e.levelLength.empty()) {
      settings.defaultLevelLengthSettings.levelLengthWeightedChance = e.levelLength;
      // The catalogue's overrides go as well, so that the sequence's own list is the only source
      // of lengths left.
      settings.levelLengthOverrides.clear();
    }
  return settings;
}

std::string LevelContent::BodySequenceOf(const LevelSettings& slot) const { return BodySequenceOf(slot, 0); }

// Takes the last kit level of the generator whose variable the slot uses for this level, and
// returns the custom name of its second to last sequence. With three sequences that is index 1,
// with two it is index 0. With fewer than two the search moves on to the next generator. The
// result is also empty when that sequence lists templates instead of naming a custom one.
std::string LevelContent::BodySequenceOf(const LevelSettings& slot, int32_t level) const {
  const LevelGeneratorVariable* variable = slot.GeneratorVariableFor(level);
  for (const GeneratorEntry& g : generators_) {
    if (!variable || g.variable != variable->name() || g.levels.empty()) continue;
    const std::vector<SequenceRef>& last = g.levels.back().second;
    if (last.size() >= 2) return last[last.size() - 2].custom;
  }
  return "";
}

// A second call would append to the sequence deques and create a second set of scene objects. Each
// deque is filled in the order of its entry list, so index i means the same sequence in both; the
// lookups by name depend on this. Nothing may be removed from the deques afterwards, because
// generators and slots hold addresses of their elements.
void LevelContent::Build(engine::Scene& scene, LevelLoader::RemoteFlags flags) {
  for (const SequenceEntry& e : sequenceEntries_) {
    MasterSequence& s = sequences_.emplace_back();
    s.randomizer = &randomizer_;
    s.runtimeSpawnedSegmentsList = &spawned_;
    s.segments = &catalogue_.Segments();
    s.settings = LengthSettingsOf(e.name);
    s.currentLevel = Orvn::BaseReference<int32_t>(currentLevel_);
    s.templates = &templates_;
  }
  for (const TutorialEntry& e : tutorialEntries_) {
    TutorialSequence& t = tutorials_.emplace_back();
    t.spawnCount = e.spawnCount;
    t.currentLevel = Orvn::BaseReference<int32_t>(currentLevel_);
    auto add = [&](const std::vector<std::string>& names, std::vector<const engine::Prefab*>& into) {
      for (const std::string& name : names) {
        const engine::Prefab* prefab = templates_.Find(name);
        into.push_back(prefab);
        // The catalogue kind that lists the template names the segment in reports.
        for (const UnlockableSegmentAsset* kind : catalogue_.Segments().Items())
          for (const LevelSegmentAsset& rep : kind->SegmentRepresentations())
            if (rep.segmentRepresentation == name && !t.kinds.count(prefab)) t.kinds[prefab] = kind;
      }
    };
    add(e.hazardSegments, t.hazardSegments);
    add(e.railSegments, t.railSegments);
  }
  for (const EndlessEntry& e : endlessEntries_) {
    EndlessModeSequence& s = endless_.emplace_back();
    s.randomizer = &randomizer_;
    s.runtimeSpawnedSegments = &spawned_;
    s.runtimeSegments = segments_;
    s.segments = &catalogue_.Segments();
    s.currentLevel = Orvn::BaseReference<int32_t>(currentLevel_);
    s.centrePoint = e.centrePoint;
    s.minCornerSpawnChance = Orvn::BaseReference<float>(e.minCornerSpawnChance);
    s.minSegmentsBetweenCorners = Orvn::BaseReference<float>(e.minSegmentsBetweenCorners);
    s.maxSegmentsBetweenCorners = Orvn::BaseReference<float>(e.maxSegmentsBetweenCorners);
    s.segmentsToSpawn = Orvn::BaseReference<int32_t>(e.segmentsToSpawn);
    s.templates = &templates_;
  }
  for (const RandomEntry& e : randomEntries_) {
    RandomSequence& s = randoms_.emplace_back();
    s.spawnCount = e.spawnCount;
    s.preventRepeating = e.preventRepeating;
    for (const std::string& name : e.segments) s.segments.push_back(templates_.Find(name));
  }
  // Finds the entry by name and returns the built sequence at the same index. It may run only
  // after the four loops above, as it does not check that the deques are filled.
  auto sequenceNamed = [&](const std::string& name) -> engine::CustomSequence* {
    for (size_t i = 0; i < sequenceEntries_.size(); ++i)
      if (sequenceEntries_[i].name == name) return &sequences_[i];
    for (size_t i = 0; i < tutorialEntries_.size(); ++i)
      if (tutorialEntries_[i].name == name) return &tutorials_[i];
    for (size_t i = 0; i < endlessEntries_.size(); ++i)
      if (endlessEntries_[i].name == name) return &endless_[i];
    for (size_t i = 0; i < randomEntries_.size(); ++i)
      if (randomEntries_[i].name == name) return &randoms_[i];
    return nullptr;
  };
  // Turns a checked reference into the kit's form. Just one of the two sources is filled: the
  // template list, or the pointer to a sequence owned by this object.
  auto kitSequence = [&](const SequenceRef& ref) {
    engine::SegmentSequence s{.name = ref.name};
    for (const std::string& t : ref.templates) s.templates.push_back(templates_.Find(t));
    if (!ref.custom.empty()) s.customSequence = sequenceNamed(ref.custom);
    return s;
  };

  for (const GeneratorEntry& g : generators_) {
    engine::GameObject& object = scene.CreateObject(g.name);
    // Kept inactive while its components are added and filled, so that they do not start with an
    // empty level list or without their variable. The last step of the loop switches it on.
    object.SetActive(false);
    engine::LevelGenerator& generator = object.AddComponent<engine::LevelGenerator>();
    generator.segmentsPerFrame = g.segmentsPerFrame;
    if (g.endless) {
      generator.type = engine::GenerationType::Endless;
      generator.segmentsAhead = g.segmentsAhead;
      generator.segmentsBehind = g.segmentsBehind;
    }
    for (const auto& [levelName, refs] : g.levels) {
      engine::KitLevel level{levelName, {}};
      for (const SequenceRef& ref : refs) level.sequences.push_back(kitSequence(ref));
      generator.levels.push_back(std::move(level));
    }
    object.AddComponent<LevelGeneratorVariableAdder>().levelGeneratorVariable =
        registry_.Find<LevelGeneratorVariable>(g.variable);
    object.SetActive(true);
  }
  // Runs for all slots, so one with no short sequence name gets a null pointer in place of
  // whatever it held. The slots are registry assets, and what they receive points into this
  // object's deques.
  for (const engine::Ref<LevelSettings>& slot : *slots_)
    if (LevelSettings* s = slot.Get()) s->shortLevelSequence = sequenceNamed(s->shortLevelSequenceName);

  // The first level is 1. The sequences, the loader's world and the level system work from
  // variables of this object, so the value is in place before the loader and the system are
  // switched on.
  currentLevel_._value = 1;
  levelPath_ = &scene.CreateObject("LevelPath").AddComponent<engine::SplinePath>();
  engine::GameObject& loaderObject = scene.CreateObject("LevelLoader");
  loaderObject.SetActive(false);
  LevelLoader& loader = loaderObject.AddComponent<LevelLoader>(flags);
  loader.runtimeCollectables = collectables_;
  loader.gemCollectable = Pickup(scene, *templates_.Find(gem_));
  loader.heartCollectable = Pickup(scene, *templates_.Find(heart_));
  loader.keyPrefab = templates_.Find(key_);
  // Hearts follow the seasonal event while it runs (its stored flag), else the content's own switch.
  if (auto* running = registry_.Find<Orvn::BoolVariable>(VdEventActiveAsset))
    loader.vdEventIsActive = Orvn::BaseReference<bool>(*running);
  else
    loader.vdEventIsActive = Orvn::BaseReference<bool>(vdEvent_);
  loader.waterLevel = Orvn::BaseReference<float>(waterLevel_);
  loader.runtimeLevelSegmentCollection = segments_;
  loader.runtimeSpawnedSegmentsCollection = &spawned_;
  loader.levelPath = levelPath_;
  loader.worldIndex = Orvn::BaseReference<int32_t>(worldIndex_);
  loader.loadedLevelGemRewardAmount = Orvn::BaseReference<float>(gemReward_);
  loader.totalGemsInLevel = Orvn::BaseReference<float>(totalGems_);
  loader.eolmSequence = kitSequence(eolm_);
  loader.endlessModePathRefreshRate = endlessPathRefreshRate_;
  // Optional: when the registry has no such asset, the loader keeps its own default for the
  // distance.
  if (auto* travelled = registry_.Find<Orvn::IntVariable>(HeroDistanceAsset))
    loader.heroDistanceTravelled = Orvn::BaseReference<int32_t>(*travelled);
  // The remote smooth-progression switch puts the level's speed steps on a gentler curve of
  // the content's; off, they keep their own. The loader runs one list as it wakes.
  if (auto* steps = registry_.Find<Orvn::SpeedIncrement>(SpeedStepsAsset))
    if (auto* smooth = registry_.Find<Orvn::AnimationCurveVariable>(SmoothSpeedCurveAsset)) {
      // A copy taken now, before either handler can run. Reading the curve inside the second
      // handler instead would return whatever the asset holds by then, which may already be the
      // smooth one.
      const engine::AnimationCurve own = steps->IncrementCurve();
      loader.smoothProgressionEnabled.Add([steps, smooth] { steps->IncrementCurve(smooth->Value()); });
      loader.smoothProgressionDisabled.Add([steps, own] { steps->IncrementCurve(own); });
    }
  // Has to follow all the assignments above, in particular the two handler lists: the loader runs
  // one of them as it wakes, and a handler added later would miss that.
  loaderObject.SetActive(true);
  // The scene owns the component; this is a plain pointer for Loader(), which must not be called
  // before Build has set it.
  loader_ = &loader;

  engine::GameObject& systemObject = scene.CreateObject("LevelSystem");
  // Inactive until its slots and variables are set, for the same reason as the loader.
  systemObject.SetActive(false);
  LevelSystem& system = systemObject.AddComponent<LevelSystem>();
  system.segmentedLevel = slots_;
  system.currentLevel = Orvn::BaseReference<int32_t>(currentLevel_);
  system.currentWorldIndex = Orvn::BaseReference<int32_t>(worldIndex_);
  systemObject.SetActive(true);
  system_ = &system;
}

TutorialSequence* LevelContent::TutorialSequenceNamed(std::string_view name) {
  // The second bound covers a call before Build, when the entries are already read but no sequence
  // exists yet: the loop ends at once and the result is null.
  for (size_t i = 0; i < tutorialEntries_.size() && i < tutorials_.size(); ++i)
    if (tutorialEntries_[i].name == name) return &tutorials_[i];
  return nullptr;
}

EndlessModeSequence* LevelContent::EndlessSequenceNamed(std::string_view name) {
  for (size_t i = 0; i < endlessEntries_.size() && i < endless_.size(); ++i)
    if (endlessEntries_[i].name == name) return &endless_[i];
  return nullptr;
}

// Goes from the endless slot to its generator variable, then through the generators built for it,
// and returns the first reference that names an endless sequence. References to templates or to
// other kinds of sequence find no match and are passed over. Before Build the result is null,
// because EndlessSequenceNamed finds nothing yet.
EndlessModeSequence* LevelContent::EndlessBody() {
  if (!endlessSlot_) return nullptr;
  const LevelGeneratorVariable* variable = endlessSlot_->levelGenerator.Get();
  for (const GeneratorEntry& g : generators_) {
    if (!variable || g.variable != variable->name()) continue;
    for (const auto& level : g.levels)
      for (const SequenceRef& ref : level.second)
        if (EndlessModeSequence* s = EndlessSequenceNamed(ref.custom)) return s;
  }
  return nullptr;
}

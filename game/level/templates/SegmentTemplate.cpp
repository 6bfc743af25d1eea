/*
 * Turns template JSON into checked SegmentTemplate values. Load reads and parses the text, then
 * FromJson builds either a pickup or a path with its pieces. Each piece settles its kind first,
 * because the kind decides which fields are read, which defaults apply and which limits hold.
 * Distances stay as written here, so negative ones are still legal and get only magnitude checks.
 * Bad input ends in a ContentError or in the reader's Fail, both given the file and, where there
 * is one, the field at fault.
 */
#include "game/level/templates/SegmentTemplate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <fstream>
#include <iterator>

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/FileText.h"

using engine::ContentError;
using engine::FieldReader;

namespace {

struct KindName {
  PieceKind kind;
  const char* name;
};
// The one table behind reading a kind, naming it and listing the choices in an error. A PieceKind
// without a row here can't be read from a template, and PieceKindName gives "?" for it.
constexpr KindName kKinds[] = {
    {PieceKind::Ground, "ground"},         {PieceKind::Rails, "rails"},
    {PieceKind::Hole, "hole"},             {PieceKind::Hazard, "hazard"},
    {PieceKind::SideHazards, "sideHazards"}, {PieceKind::Gems, "gems"},
    {PieceKind::GemSpots, "gemSpots"},     {PieceKind::Boost, "boost"},
    {PieceKind::Flight, "flight"},         {PieceKind::LaunchPad, "launchPad"},
    {PieceKind::LandingCells, "landingCells"}, {PieceKind::Finish, "finish"},
    {PieceKind::EndArea, "endArea"},       {PieceKind::Scenery, "scenery"},
    {PieceKind::Sensor, "sensor"},
};

struct SenseName {
  SenseKind kind;
  const char* name;
};
constexpr SenseName kSenses[] = {
    {SenseKind::Trigger, "trigger"}, {SenseKind::Volume, "volume"}, {SenseKind::Ray, "ray"},
    {SenseKind::Box, "box"},         {SenseKind::Sphere, "sphere"}, {SenseKind::Camera, "camera"},
};


// Built from kKinds, so the error text follows the table when a kind is added.
std::string KindList() {
  std::string out;
  for (const KindName& k : kKinds) out += (out.empty() ? "" : ", ") + std::string(k.name);
  return out;
}

void Positive(const FieldReader& r, std::string_view field, float v) {
  // Written as a negated comparison so that NaN fails as well as zero and negative numbers; `v <=
  // 0` would let NaN through.
  if (!(v > 0.0f)) r.Fail(r.Path(field), fmt::format("a number above 0, found {}", v));
}

void ReadRange(FieldReader& r, TemplatePiece& p) {
  r.Required("from", p.from);
  r.Required("to", p.to);
}

// A sensor sits at one distance, so `to` copies `from`. Defaults are set before the optional
// reads, which replace them only when the template gives the field.
void ReadSensor(FieldReader& r, TemplatePiece& p) {
  r.Required("at", p.from);
  p.to = p.from;
  p.x = {-2.4f, 2.4f};
  p.height = 0.5f;
  p.length = 1.0f;
  std::string sense;
  r.Required("sense", sense);
  bool known = false;
  for (const SenseName& k : kSenses)
    if (sense == k.name) p.sense = k.kind, known = true;
  // This list is written by hand, unlike KindList(), so a new row in kSenses needs its name added
  // here too.
  if (!known) r.Fail(r.Path("sense"), "one of trigger, volume, ray, box, sphere, camera, found \"" + sense + "\"");
  r.Optional("x", p.x);
  r.Optional("height", p.height);
  r.Optional("length", p.length);
  r.Optional("radius", p.radius);
  std::string on = "enter";
  r.Optional("on", on);
  if (on != "enter" && on != "exit") r.Fail(r.Path("on"), "one of enter, exit, found \"" + on + "\"");
  p.onExit = on == "exit";
  r.Required("does", p.does);
  if (p.does.empty()) r.Fail(r.Path("does"), "at least one action");
  // These run for every sense, even one whose template gives none of the three fields, so the
  // radius a piece starts with must itself be above 0.
  Positive(r, "radius", p.radius);
  Positive(r, "length", p.length);
  Positive(r, "height", p.height);
}

// Each kind reads the fields it uses; Finish() then rejects the rest.
void ReadPiece(FieldReader& r, TemplatePiece& p) {
  switch (p.kind) {
    case PieceKind::Ground:
      ReadRange(r, p);
      r.Optional("x", p.x);
      r.Optional("ramp", p.ramp);
      break;
    case PieceKind::Rails:
      ReadRange(r, p);
      r.Required("spacing", p.spacing);
      r.Optional("passed", p.passed);
      break;
    case PieceKind::Hole:
      ReadRange(r, p);
      r.Optional("passed", p.passed);
      r.Required("width", p.width);
      Positive(r, "width", p.width);
      break;
    case PieceKind::Hazard: {
      r.Required("at", p.from);
      float centre = 0.0f;
      r.Optional("x", centre);
      r.Required("width", p.width);
      r.Optional("length", p.length);
      r.Optional("height", p.height);
      r.Optional("style", p.style);
      r.Optional("passed", p.passed);
      Positive(r, "width", p.width);
      Positive(r, "length", p.length);
      Positive(r, "height", p.height);
      // The template gives a centre and a width, but the piece keeps its left and right edges: x 1
      // with width 2 becomes [0, 2]. Width is checked first, which keeps the left edge below the
      // right one.
      p.x = {centre - p.width * 0.5f, centre + p.width * 0.5f};
      p.to = p.from;
      break;
    }
    case PieceKind::SideHazards:
      ReadRange(r, p);
      r.Required("width", p.width);
      r.Optional("height", p.height);
      r.Optional("style", p.style);
      r.Optional("passed", p.passed);
      Positive(r, "width", p.width);
      break;
    case PieceKind::Gems:
    case PieceKind::GemSpots:
      ReadRange(r, p);
      // Gems start from a centred line instead of the piece's usual range. `every` must be above 0
      // because the repeat check after the switch divides by it.
      p.x = {0.0f, 0.0f};
      p.height = 0.9f;
      r.Optional("x", p.x);
      r.Optional("every", p.every);
      r.Optional("height", p.height);
      r.Optional("arc", p.arc);
      Positive(r, "every", p.every);
      break;
    case PieceKind::Boost:
      ReadRange(r, p);
      p.x = {-2.4f, 2.4f};
      r.Optional("x", p.x);
      break;
    case PieceKind::Flight:
      ReadRange(r, p);
      r.Optional("minSpeed", p.minSpeed);
      r.Optional("landsOnNext", p.landsOnNext);
      Positive(r, "minSpeed", p.minSpeed);
      break;
    case PieceKind::LaunchPad:
      r.Required("at", p.from);
      p.to = p.from;
      p.x = {-2.4f, 2.4f};
      p.height = 0.0f;
      r.Optional("x", p.x);
      r.Required("target", p.target);
      // The template's targetHeight is kept in `height`, which is reset to 0 above so that a pad
      // without the field aims at height 0.
      r.Optional("targetHeight", p.height);
      r.Optional("reachTime", p.reachTime);
      Positive(r, "reachTime", p.reachTime);
      break;
    case PieceKind::LandingCells:
      r.Required("from", p.from);
      r.Required("count", p.count);
      r.Required("length", p.length);
      if (p.count < 1) r.Fail(r.Path("count"), fmt::format("at least 1 cell, found {}", p.count));
      Positive(r, "length", p.length);
      // The end is derived, not read: from 20 with 3 cells of length 8 gives 44. It then passes
      // through the same distance check as an end written in the template.
      p.to = p.from + p.count * p.length;
      break;
    case PieceKind::Finish:
      r.Required("at", p.from);
      p.to = p.from;
      break;
    case PieceKind::EndArea:
      ReadRange(r, p);
      break;
    case PieceKind::Scenery:
      ReadRange(r, p);
      r.Required("style", p.style);
      r.Optional("side", p.side);
      r.Optional("spin", p.spin);
      r.Optional("rise", p.rise);
      if (std::abs(p.rise) > 50.0f) r.Fail(r.Path("rise"), fmt::format("a number from -50 to 50, found {}", p.rise));
      if (std::abs(p.spin) > 3600.0f) r.Fail(r.Path("spin"), fmt::format("degrees a second from -3600 to 3600, found {}", p.spin));
      r.Optional("every", p.every);
      r.Optional("height", p.height);
      Positive(r, "every", p.every);
      break;
    case PieceKind::Sensor:
      ReadSensor(r, p);
      break;
  }
  // Checked after the switch so that derived values are covered along with those read. Fields the
  // kind doesn't use still hold their defaults, so those defaults must lie within kMaxExtent too.
  const std::pair<const char*, float> distances[] = {
      {"from", p.from},     {"to", p.to},           {"width", p.width},   {"length", p.length},
      {"height", p.height}, {"target", p.target},   {"arc", p.arc},       {"every", p.every},
      {"minSpeed", p.minSpeed}, {"reachTime", p.reachTime}, {"radius", p.radius}};
  for (const auto& [name, value] : distances) {
    if (std::abs(value) > SegmentTemplate::kMaxExtent)
      r.Fail(r.Path(name), fmt::format("a number from {0} to {1}, found {2}", -SegmentTemplate::kMaxExtent,
                                       SegmentTemplate::kMaxExtent, value));
  }
  // Bounds how many parts one piece can ask for: from 0 to 100 every 0.5 counts as 200. Testing
  // `repeats` first limits the division to kinds whose `every` was checked to be above 0.
  const bool repeats = p.kind == PieceKind::Gems || p.kind == PieceKind::GemSpots || p.kind == PieceKind::Scenery;
  if (repeats && std::abs(p.to - p.from) / p.every > SegmentTemplate::kMaxRepeats)
    r.Fail(r.Path("every"), fmt::format("at most {} pieces from {} to {}, found {} every {}", SegmentTemplate::kMaxRepeats,
                                        p.from, p.to, std::abs(p.to - p.from) / p.every, p.every));
  if (p.kind == PieceKind::LandingCells && p.count > 100)
    r.Fail(r.Path("count"), fmt::format("at most 100 cells, found {}", p.count));
  // Gems and gem spots are exempt, so their pair may run either way and [2, -2] is accepted. For
  // other kinds x is a left and right edge and must be in order.
  if (p.x.x > p.x.y && p.kind != PieceKind::Gems && p.kind != PieceKind::GemSpots)
    r.Fail(r.Path("x"), fmt::format("[left, right] with left <= right, found [{}, {}]", p.x.x, p.x.y));
  // For a hazard this tests the edges worked out above, not the centre: x 4 with width 2 is judged
  // by 3 and 5.
  if (std::abs(p.x.x) > SegmentTemplate::kMaxLateral || std::abs(p.x.y) > SegmentTemplate::kMaxLateral)
    r.Fail(r.Path("x"), fmt::format("offsets within {} of the path", SegmentTemplate::kMaxLateral));
}

// There is no return after Fail, so this relies on Fail never coming back.
PickupKind ReadPickupKind(const FieldReader& r, const std::string& text) {
  if (text == "gem") return PickupKind::Gem;
  if (text == "heart") return PickupKind::Heart;
  if (text == "key") return PickupKind::Key;
  r.Fail(r.Path("kind"), "one of gem, heart, key, found \"" + text + "\"");
}

}  // namespace

void PieceAction::Read(FieldReader& r) {
  r.Optional("sound", sound);
  r.Optional("raise", raise);
  r.Optional("haptic", haptic);
  r.Optional("pay", pay);
  if (pay < 0 || pay > 1000) r.Fail(r.Path("pay"), fmt::format("gems from 0 to 1000, found {}", pay));
  // An action has to do something. A pay of 0 counts as no pay, so writing only `"pay": 0` is
  // refused, while a pay of 5 is enough by itself.
  if (sound.empty() && raise.empty() && haptic.empty() && pay == 0)
    r.Fail(r.Path("sound"), "an action: one of sound, raise, haptic or pay");
}

void PickupTemplate::Read(FieldReader& r) {
  std::string text;
  r.Required("kind", text);
  kind = ReadPickupKind(r, text);
  r.Optional("shape", shape);
  // The accepted shape names are case-sensitive, and the default shape is checked against them
  // too. The error text below repeats the list, so both change together.
  static const char* const kShapes[] = {"Box", "Sphere", "Capsule", "Cylinder", "Pyramid", "Gem", "Torus"};
  if (std::find(std::begin(kShapes), std::end(kShapes), shape) == std::end(kShapes))
    r.Fail(r.Path("shape"), "one of Box, Sphere, Capsule, Cylinder, Pyramid, Gem, Torus, found \"" + shape + "\"");
  r.Required("material", material);
  r.Optional("size", size);
  r.Optional("radius", radius);
  r.Optional("spin", spin);
  Positive(r, "radius", radius);
}

void TemplatePiece::Read(FieldReader& r) {
  std::string text;
  r.Required("kind", text);
  // Cuts ".kind" off the field's path to leave the piece's own, so "pieces[2].kind" gives the
  // label "pieces[2] (hole)". The path must end in that suffix; one shorter than five characters
  // would wrap the unsigned subtraction.
  std::string where = r.Path("kind");
  where.resize(where.size() - std::string_view(".kind").size());
  bool known = false;
  for (const KindName& k : kKinds)
    if (text == k.name) kind = k.kind, known = true;
  if (!known) r.Fail(r.Path("kind"), "one of " + KindList() + ", found \"" + text + "\"");
  label = fmt::format("{} ({})", where, text);
  // Runs last because it switches on `kind`, which is known to be valid only after the check
  // above.
  ReadPiece(r, *this);
}

// The text returned is a string literal, so callers may keep the pointer and must not free it.
const char* PieceKindName(PieceKind kind) {
  for (const KindName& k : kKinds)
    if (k.kind == kind) return k.name;
  return "?";
}

SegmentTemplate SegmentTemplate::FromJson(const nlohmann::json& json, const std::string& file) {
  if (!json.is_object()) throw ContentError::At(file, "", "", "a template object, found " + FieldReader::Describe(json));
  SegmentTemplate t;
  t.file = file;
  // Peeks at the name before the reader exists so that later errors can carry it. A missing or
  // non-text name is passed over here and reported by the Required call below.
  if (json.contains("name") && json["name"].is_string()) t.name = json["name"].get<std::string>();
  FieldReader r(json, file, t.name);
  r.Required("name", t.name);
  if (t.name.empty()) r.Fail("name", "a template name, found an empty text");

  // A pickup template has no path or pieces. Finish() runs before the early return, so a file that
  // mixes `pickup` with `path` is rejected instead of having half of it ignored.
  if (r.Has("pickup")) {
    t.isPickup = true;
    r.Required("pickup", t.pickup);
    r.Finish();
    return t;
  }

  r.Required("path", t.path);
  if (t.path.size() < 2) r.Fail("path", fmt::format("at least 2 control points, found {}", t.path.size()));
  for (size_t i = 0; i < t.path.size(); ++i) {
    const engine::Vector3& point = t.path[i];
    if (std::abs(point.x) > kMaxExtent || std::abs(point.y) > kMaxExtent || std::abs(point.z) > kMaxExtent)
      r.Fail(fmt::format("path[{}]", i), fmt::format("coordinates from {0} to {1}, found [{2}, {3}, {4}]", -kMaxExtent,
                                                     kMaxExtent, point.x, point.y, point.z));
  }
  // Compares neighbours only, by straight-line distance: [0, 0, 0] then [0, 0, 0.04] fails, while
  // a path that comes back to an earlier point passes. Starting at 1 gives each point one before
  // it.
  for (size_t i = 1; i < t.path.size(); ++i) {
    if (engine::Distance(t.path[i - 1], t.path[i]) < 0.05f)
      r.Fail(fmt::format("path[{}]", i), "a point apart from the one before it (a gap of 0.05 or more)");
  }
  r.Required("pieces", t.pieces);
  r.Finish();
  return t;
}

SegmentTemplate SegmentTemplate::Load(const std::filesystem::path& file) {
  // Errors carry the file name without its folder.
  const std::string name = file.filename().string();
  engine::FileText::Result text = engine::FileText::Read(file);
  // A missing file and a failed read end in the same error, with the reason in brackets when there
  // is one.
  if (!text.exists || !text.error.empty())
    throw ContentError::At(name, "", "", "a readable template file" + (text.error.empty() ? "" : " (" + text.error + ")"));
  nlohmann::json json;
  std::string error;
  if (!engine::FileText::ParseJson(text.contents, json, error))
    throw ContentError::At(name, "", "", "valid JSON (" + error + ")");
  return FromJson(json, name);
}

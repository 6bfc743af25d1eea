#include "game/hero/bot/HeroBot.h"

#include <cmath>

#include "engine/input/Keyboard.h"
#include "engine/input/TouchScreen.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/GameObject.h"
#include "engine/levelgen/LevelSegment.h"
#include "engine/render/Screen.h"
#include "engine/spline/SplinePath.h"
#include "engine/time/Time.h"
#include "game/hero/control/CharacterPlayerInput.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/level/templates/SegmentTemplateLibrary.h"
#include "game/services/OldRemoteValues.h"

namespace Orvn {

using namespace engine;

const PassLine* HeroBot::LineFor(const LevelSegment& segment) {
  const Prefab* prefab = segment.prefab();
  if (!prefab || !library) return nullptr;
  // Frame after frame the hero is on the same segment: its line is the last one asked for.
  if (prefab != lastPrefab_ || library != lastLibrary_) {
    lastPrefab_ = prefab;
    lastLibrary_ = library;
    lastLine_ = library->Line(prefab->name);
  }
  return lastLine_;
}

void HeroBot::Reseed(uint32_t newSeed) {
  seed = newSeed;
  state_ = 0;
  randomTarget_ = 0.0f;
  randomTimer_ = 0.0f;
}

float HeroBot::NextRandom() {
  state_ = state_ * 1664525u + 1013904223u + seed;
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float HeroBot::DesiredSplit() {
  SkatesController* c = controller.Get();
  float now = c ? c->t : 0.0f;
  if (style == BotStyle::Random) {
    randomTimer_ -= Time::deltaTime();
    if (randomTimer_ <= 0.0f) {
      randomTarget_ = NextRandom();
      randomTimer_ = 0.3f + 0.7f * NextRandom();
    }
    return randomTarget_;
  }
  if (style == BotStyle::Novice) return NoviceSplit(now);
  return SkilledSplit(leadSeconds);
}

float HeroBot::NoviceSplit(float now) {
  const double t = Time::timeAsDouble();
  seen_.emplace_back(t, SkilledSplit(noviceLookSeconds));
  // Act on the newest sight that is a reaction old; before the first one, hold still.
  while (seenFrom_ < seen_.size() && seen_[seenFrom_].first <= t - reactionSeconds) {
    reacted_ = seen_[seenFrom_].second;
    hasReacted_ = true;
    ++seenFrom_;
  }
  // Sights acted on leave in batches, so the list reuses its room instead of growing.
  if (seenFrom_ * 2 >= seen_.size()) {
    seen_.erase(seen_.begin(), seen_.begin() + static_cast<std::ptrdiff_t>(seenFrom_));
    seenFrom_ = 0;
  }
  return hasReacted_ ? reacted_ : now;
}

float HeroBot::SkilledSplit(float lead) {
  SkatesController* c = controller.Get();
  float now = c ? c->t : 0.0f;
  LevelSegment* segment = projector ? projector->currentSegment() : nullptr;
  if (!segment || !segment->path()) return now;
  // Every template's line is worked out as the first ride starts (once a process, kept by the
  // library), not as the hero reaches a template: levels spawn segments mid-ride too.
  if (library && library != warmedLibrary_) {
    warmedLibrary_ = library;
    library->WorkOutAllLines();
  }
  float speed = motor ? std::max(motor->CurrentSpeed(), 5.0f) : 15.0f;
  double length = segment->path()->length();
  double s = projector->segmentPercent() * length + speed * lead;
  // Past this segment's end, the next one's line applies.
  while (s > length) {
    LevelGenerator* g = segment->generator();
    LevelSegment* next = g ? g->SegmentAt(segment->index() + 1) : nullptr;
    if (!next || !next->path()) return now;
    s -= length;
    segment = next;
    length = segment->path()->length();
  }
  const PassLine* line = LineFor(*segment);
  if (!line || !line->found) return now;
  return line->SplitAt(static_cast<float>(s));
}

float HeroBot::WorldPerPixel() const {
  Camera* cam = inputCamera.Get();
  if (!cam) return 0.01f;
  float y = static_cast<float>(Screen::height()) * 0.5f;
  float a = cam->ScreenToWorldPoint({0.0f, y, 0.0f}).x;
  float b = cam->ScreenToWorldPoint({100.0f, y, 0.0f}).x;
  // Signed: a camera may see world x run right to left on the screen.
  float w = (b - a) / 100.0f;
  return std::fabs(w) > 1e-6f ? w : 0.01f;
}

void HeroBot::LetGo() {
  if (down_) TouchScreen::Current().Release(0);
  down_ = false;
  if (keyHeld_ != 0) Keyboard::Current().Release(keyHeld_ > 0 ? Key::Right : Key::Left);
  keyHeld_ = 0;
}

void HeroBot::SteerByKeys(float want, float now) {
  // A held key moves the split a fixed step a frame; within half a step of the goal, let go.
  const auto* input = gameObject().GetComponent<CharacterPlayerInput>();
  const float rate = input ? input->keySplitPerSecond : 3.0f;
  const float halfStep = 0.5f * Time::deltaTime() * rate;
  const int wanted = want > now + halfStep ? 1 : (want < now - halfStep ? -1 : 0);
  if (wanted == keyHeld_) return;
  Keyboard& keys = Keyboard::Current();
  if (keyHeld_ != 0) keys.Release(keyHeld_ > 0 ? Key::Right : Key::Left);
  if (wanted != 0) keys.Press(wanted > 0 ? Key::Right : Key::Left);
  keyHeld_ = wanted;
}

void HeroBot::LateUpdate() {
  auto& touch = TouchScreen::Current();
  SkatesController* c = controller.Get();
  if (style == BotStyle::Idle || !c || !c->IsEnabled()) {
    LetGo();
    return;
  }
  float want = Mathf::Clamp01(DesiredSplit());
  if (useKeys) {
    SteerByKeys(want, c->t);
    return;
  }
  // A drag reaches the split a frame later, so steer from the split already asked for,
  // not from the one the controller shows now (that would ask twice and swing).
  const float step = style == BotStyle::Novice ? noviceSplitPerFrame : maxSplitPerFrame;
  float delta = Mathf::Clamp(want - commanded_, -step, step);
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  if (!down_) {
    finger_ = {w * 0.5f, h * 0.3f};
    touch.Press(0, finger_);
    down_ = true;
    commanded_ = c->t;
    return;  // a fresh touch moves nothing in its first frame
  }
  if (std::fabs(delta) < 1e-4f) return;
  // The controller adds sensitivity x (world x moved) to the split.
  const float sensitivity = static_cast<float>(OldRemoteValues::SWERVE_SENSITIVITY_VALUE);
  float pixels = delta / (sensitivity * WorldPerPixel());
  float x = finger_.x + pixels;
  if (x < w * 0.05f || x > w * 0.95f) {  // out of room: lift and touch again in the middle
    touch.Release(0);
    down_ = false;
    return;
  }
  finger_.x = x;
  touch.Move(0, finger_);
  commanded_ = Mathf::Clamp01(commanded_ + delta);
}

void HeroBot::OnDisable() {
  LetGo();
  seen_.clear();
  seenFrom_ = 0;
  hasReacted_ = false;
}

}  // namespace Orvn

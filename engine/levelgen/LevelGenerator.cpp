/*
 * Builds a level as a chain of segments, with the entrance of a new one placed on the exit of the
 * one before. StartGeneration resets the run; Fill then spawns through SpawnNext, at once or
 * within a budget on later Update calls. NextTemplate walks levels, sequences and templates by
 * cursors that persist between calls, so a run can pause after any segment. A Normal run stops
 * after the last kit level, while an Endless one wraps round the levels and keeps a window of
 * segments around the one the projector is on. Indices in segments_ rise by one from front to
 * back, and lookup relies on it.
 */
#include "engine/levelgen/LevelGenerator.h"

#include <algorithm>

#include "engine/levelgen/SegmentBuilder.h"
#include "engine/levelgen/SegmentProjector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
Ref<LevelGenerator> gCurrent;

// The second modulo is there because % keeps the sign of the dividend: Wrap(-1, 3) goes -1, then
// 2, then 2. The count must not be zero.
int Wrap(int index, int count) { return ((index % count) + count) % count; }
}  // namespace

LevelGenerator::~LevelGenerator() = default;

LevelGenerator* LevelGenerator::Current() { return gCurrent.Get(); }
void LevelGenerator::SetCurrent(LevelGenerator* generator) { gCurrent = generator; }

void LevelGenerator::SetProjector(SegmentProjector* projector) { projector_ = projector; }

KitLevel& LevelGenerator::LevelAt(int index) { return levels.at(Wrap(index, static_cast<int>(levels.size()))); }

// The slot is the distance from the front index, as removed segments shift the list. With four
// segments starting at index 3, index 5 is slot 2 and index 7 gives null.
LevelSegment* LevelGenerator::SegmentAt(int index) const {
  if (segments_.empty()) return nullptr;
  int first = segments_.front()->index();
  if (index < first || index - first >= static_cast<int>(segments_.size())) return nullptr;
  return segments_[index - first].Get();
}

// The projector may be on a segment of another generator, which counts as none here.
int LevelGenerator::enteredSegmentIndex() const {
  SegmentProjector* p = projector_.Get();
  LevelSegment* s = p ? p->currentSegment() : nullptr;
  return s && s->generator() == this ? s->index() : -1;
}

// A Normal run counts finished sequences plus the share of the current one: 1 of 4 done and 5 of
// 10 segments spawned gives (1 + 0.5) / 4 = 0.375. A custom sequence that cannot tell its count
// adds nothing until it finishes.
float LevelGenerator::generationProgress() const {
  if (ready_) return 1.0f;
  if (!generating_) return 0.0f;
  if (type == GenerationType::Endless)
    return std::min(1.0f, static_cast<float>(spawnedTotal_) / static_cast<float>(segmentsAhead + 1));
  if (sequencesTotal_ <= 0) return 0.0f;
  float partial = 0.0f;
  if (sequenceEntered_ && levelsBuilt_ < levelsToBuild_) {
    const KitLevel& level = levels[Wrap(levelCursor_, static_cast<int>(levels.size()))];
    if (sequenceCursor_ < level.sequences.size()) {
      const SegmentSequence& s = level.sequences[sequenceCursor_];
      const int count = s.customSequence ? s.customSequence->ExpectedSegmentCount() : s.TemplateSegmentCount();
      if (count > 0) partial = std::min(1.0f, static_cast<float>(spawnedInSequence_) / static_cast<float>(count));
    }
  }
  return std::min(1.0f, (static_cast<float>(sequencesDone_) + partial) / static_cast<float>(sequencesTotal_));
}

// Leaves the level and sequence cursors alone, since StartGeneration sets them. Dropping
// generating_ is what stops a Fill loop when a listener calls this in the middle of it.
void LevelGenerator::Clear() {
  for (Ref<LevelSegment>& s : segments_)
    if (s) scene().Destroy(s->gameObject());
  segments_.clear();
  generating_ = false;
  ready_ = false;
  exhausted_ = false;
  nextIndex_ = 0;
  enteredLevel_ = -1;
  spawnedTotal_ = 0;
  if (SegmentProjector* p = projector_.Get()) p->ResetSegment();
}

void LevelGenerator::StartGeneration() {
  if (!segments_.empty() || generating_) Clear();
  // Seeding anew for each run repeats the same built-in draws for the same seed and data.
  rng_.seed(seed);
  levelCursor_ = startLevel;
  levelsBuilt_ = 0;
  sequenceCursor_ = 0;
  sequenceEntered_ = false;
  spawnedInSequence_ = 0;
  sequencesDone_ = 0;
  sequencesTotal_ = 0;
  emptyAdvances_ = 0;
  exhausted_ = false;
  if (levels.empty()) {
    LogWarning(fmt::format("generator '{}' has no kit levels: nothing to generate", gameObject().name()));
    ready_ = true;
    return;
  }
  const int count = static_cast<int>(levels.size());
  // Normal runs from the start level to the last without wrapping: 5 levels from startLevel 2
  // build 3. Endless has no total, so both counts stay 0.
  levelsToBuild_ = type == GenerationType::Normal ? count - Wrap(startLevel, count) : 0;
  for (int i = 0; i < levelsToBuild_; ++i)
    sequencesTotal_ += static_cast<int>(LevelAt(startLevel + i).sequences.size());
  generating_ = true;
  ready_ = false;
  if (segmentsPerFrame <= 0) Fill(0);
}

void LevelGenerator::Update() {
  if (!generating_) return;
  if (type == GenerationType::Endless) RemoveBehind();
  Fill(segmentsPerFrame);
}

// Builds what is due, at most `budget` segments (0: no limit).
void LevelGenerator::Fill(int budget) {
  int built = 0;
  while (generating_ && !exhausted_ && (budget <= 0 || built < budget)) {
    if (type == GenerationType::Endless) {
      int reference = ReferenceIndex();
      int last = segments_.empty() ? -1 : segments_.back()->index();
      // With segmentsAhead 3 and reference index 5, spawning goes on until index 8 exists.
      if (!segments_.empty() && last - reference >= segmentsAhead) {
        ready_ = true;
        break;
      }
    }
    if (!SpawnNext()) break;
    ++built;
  }
  // The end is noticed when one more template is asked for, so a budget used up by the last
  // segment delays ready_ to the next Update.
  if (type == GenerationType::Normal && exhausted_ && generating_) {
    generating_ = false;
    ready_ = true;
  }
  // generating_ stays set here, so Update keeps removing segments behind the projector although no
  // more are spawned.
  if (type == GenerationType::Endless && exhausted_) ready_ = true;
}

// Off any segment, the last one used still holds the window in place; without a usable one the
// window is measured from the front of the chain.
int LevelGenerator::ReferenceIndex() const {
  SegmentProjector* p = projector_.Get();
  LevelSegment* s = p ? p->currentSegment() : nullptr;
  if (!s && p) s = p->lastSegment();
  if (s && s->generator() == this && !s->IsDestroying()) return s->index();
  return segments_.empty() ? 0 : segments_.front()->index();
}

void LevelGenerator::RemoveBehind() {
  SegmentProjector* p = projector_.Get();
  LevelSegment* on = p ? p->currentSegment() : nullptr;
  if (!on || on->generator() != this) return;
  // On index 5 with segmentsBehind 2, indices below 3 go. Taking from the front keeps the
  // remaining indices contiguous.
  while (!segments_.empty() && segments_.front()->index() < on->index() - segmentsBehind) {
    if (LevelSegment* s = segments_.front().Get()) scene().Destroy(s->gameObject());
    segments_.erase(segments_.begin());
  }
}

// The clamp keeps a result of the supplied randomIndex inside the list. The count must be at least
// 1.
int LevelGenerator::DrawIndex(int count) {
  int i = randomIndex ? randomIndex(count) : std::uniform_int_distribution<int>(0, count - 1)(rng_);
  return std::clamp(i, 0, count - 1);
}

void LevelGenerator::FinishSequence() {
  ++sequenceCursor_;
  sequenceEntered_ = false;
  spawnedInSequence_ = 0;
  ++sequencesDone_;
}

const Prefab* LevelGenerator::NextTemplate() {
  // More advances in a row that gave nothing than there are levels and sequences (and two):
  // nothing will. Counted only past the levels alone, as a long list takes a while to count.
  auto givesNothing = [&] {
    // With 2 levels holding 3 sequences, the full count starts past 4 and the limit becomes 7, so
    // the eighth empty advance in a row gives up. A whole pass takes 5.
    int limit = static_cast<int>(levels.size()) + 2;
    if (emptyAdvances_ <= limit) return false;
    for (const KitLevel& l : levels) limit += static_cast<int>(l.sequences.size());
    return emptyAdvances_ > limit;
  };
  while (true) {
    if (type == GenerationType::Normal && levelsBuilt_ >= levelsToBuild_) return nullptr;
    if (givesNothing()) {
      LogError(fmt::format("generator '{}': no sequence of any kit level gives a segment; generation stops",
                           gameObject().name()));
      return nullptr;
    }
    KitLevel& level = LevelAt(levelCursor_);
    if (sequenceCursor_ >= level.sequences.size()) {
      ++levelCursor_;
      ++levelsBuilt_;
      sequenceCursor_ = 0;
      sequenceEntered_ = false;
      ++emptyAdvances_;
      continue;
    }
    SegmentSequence& sequence = level.sequences[sequenceCursor_];
    if (!sequenceEntered_) {
      sequenceEntered_ = true;
      spawnedInSequence_ = 0;
      if (sequence.customSequence) {
        // Cleared before Initialize, so that Initialize can itself set the flag and have the
        // sequence skipped.
        sequence.customSequence->SetDone(false);
        sequence.customSequence->Initialize();
      }
    }
    const Prefab* next = nullptr;
    if (sequence.customSequence) {
      if (!sequence.customSequence->isDone()) {
        next = sequence.customSequence->Next();
        if (!next || !*next)
          LogError(fmt::format("sequence '{}' of kit level '{}' gave no segment template; it ends here",
                               sequence.name, level.name));
        if (next && !*next) next = nullptr;  // a template with no recipe builds nothing
      }
    } else if (spawnedInSequence_ < sequence.TemplateSegmentCount()) {
      int n = static_cast<int>(sequence.templates.size());
      // A spawnCount above the list length repeats it: 3 templates and a count of 7 give 0, 1, 2,
      // 0, 1, 2, 0 in order.
      if (n > 0) next = sequence.templates[sequence.order == TemplateOrder::InOrder ? spawnedInSequence_ % n : DrawIndex(n)];
      if (!next || !*next)
        LogError(fmt::format("sequence '{}' of kit level '{}' lists no usable template; it ends here",
                             sequence.name, level.name));
      if (next && !*next) next = nullptr;
    }
    if (next) {
      // The cursor stays on this sequence even after its last segment; the next call finishes it.
      // SpawnNext depends on that to record which sequence gave the template.
      ++spawnedInSequence_;
      emptyAdvances_ = 0;
      return next;
    }
    FinishSequence();
    ++emptyAdvances_;
  }
}

bool LevelGenerator::SpawnNext() {
  onBeforeSpawnCheck.Invoke();
  if (!generating_) return false;  // a listener cleared the generator
  const Prefab* prefab = NextTemplate();
  if (!prefab) {
    exhausted_ = true;
    return false;
  }
  const int seqIndex = static_cast<int>(sequenceCursor_);  // the sequence that gave the template
  // The first segment starts at the generator's own pose.
  const SegmentPose attach = segments_.empty() ? SegmentPose{transform().position(), transform().rotation()}
                                               : segments_.back()->Exit();
  const int index = nextIndex_++;
  LevelSegment* made = nullptr;
  GameObject& root = scene().Build(
      prefab->name + "(Clone)",
      [&](GameObject& r) {
        prefab->build(r);
        LevelSegment* segment = r.GetComponent<LevelSegment>();
        if (!segment) segment = &r.AddComponent<LevelSegment>();
        segment->index_ = index;
        // Not wrapped: in an Endless run over 2 levels from 0, the third level built carries index
        // 2 and uses the data of level 0.
        segment->levelIndex_ = levelCursor_;
        segment->sequenceIndex_ = seqIndex;
        segment->prefab_ = prefab;
        segment->generator_ = this;
        if (!segment->path() && !segment->customExit)
          LogWarning(fmt::format("segment template '{}' has no path: it adds no length", prefab->name));
        // Entrance relative to the root, then the root turned and moved so the entrance meets `attach`.
        const Transform& t = r.transform();
        const SegmentPose entrance = segment->Entrance();
        const Quaternion inv = Inverse(t.rotation());
        const Quaternion relRot = inv * entrance.rotation;
        const Vector3 relPos = inv * (entrance.position - t.position());
        // Solves root * entrance = attach for the root. Without rotation, an entrance at z -2 from
        // the root and an attach point at z 10 put the root at z 12.
        const Quaternion rot = glm::normalize(attach.rotation * Inverse(relRot));
        r.transform().SetPositionAndRotation(attach.position - rot * relPos, rot);
        made = segment;
      },
      &transform());
  // Listed before the builders run, so a builder that looks up its segment by index finds it,
  // already in its final place.
  segments_.push_back(made);
  ++spawnedTotal_;
  RunBuilders(root);
  return true;
}

// Remembers the answer per concrete type, so the dynamic_cast is not repeated for later components
// of that type.
bool LevelGenerator::IsBuilder(const Component& c) {
  const std::type_info* type = &typeid(c);
  for (const auto& [known, builder] : builderTypes_)
    if (known == type) return builder;
  const bool builder = dynamic_cast<const SegmentBuilder*>(&c) != nullptr;
  builderTypes_.emplace_back(type, builder);
  return builder;
}

// Parents come before children, and an inactive object hides its whole subtree. The static_cast
// rests on IsBuilder having confirmed the type.
void LevelGenerator::CollectBuilders(const GameObject& o, std::vector<SegmentBuilder*>& out) {
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components())
    if (!c->IsDestroying() && IsBuilder(*c)) out.push_back(static_cast<SegmentBuilder*>(c.get()));
  for (const Transform* child : o.transform().children()) CollectBuilders(child->gameObject(), out);
}

void LevelGenerator::RunBuilders(GameObject& root) {
  // All of them first: a builder may add objects (gems) that hold no builder.
  std::vector<SegmentBuilder*> builders;
  CollectBuilders(root, builders);
  for (SegmentBuilder* b : builders) b->Build();
}

void LevelGenerator::EnterLevel(int levelIndex) {
  if (levelIndex == enteredLevel_ || levels.empty()) return;
  // Stored before the event, so a listener that enters the same level again does not raise it
  // twice. Listeners get the unwrapped index with the wrapped level's data.
  enteredLevel_ = levelIndex;
  onLevelEntered.Invoke(LevelAt(levelIndex), levelIndex);
}

}  // namespace engine

#pragma once
// Builds a level out of segments: walks its kit levels' sequences, makes each
// segment from its template as a child of the generator's object, and attaches
// it so its entrance meets the previous segment's exit (the first meets the
// generator's own position and rotation). Builders on the segment run once it
// is in place.
//
// Normal generation builds the kit levels from the start level to the last of
// the list, once; the start level is wrapped into the list, so any index picks
// a level, while the current level index keeps counting from the start level
// (builders read it as the level number). Endless generation walks the kit
// levels round and round, keeping `segmentsAhead` segments beyond the one the
// projector reports and removing those more than `segmentsBehind` behind it.
//
// Segments are built `segmentsPerFrame` a frame from Update (0: all that are
// due, at once). Progress counts finished sequences (normal) or the first
// fill (endless); the ready flag rises when the level (or the first fill) is
// complete.
#include <cstdint>
#include <functional>
#include <random>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/levelgen/KitLevel.h"
#include "engine/levelgen/LevelSegment.h"
#include "engine/spline/ListenerList.h"

namespace engine {

class SegmentProjector;
class SegmentBuilder;

enum class GenerationType { Normal, Endless };

class LevelGenerator : public Component {
 public:
  LevelGenerator() = default;
  ~LevelGenerator() override;

  // The global slot of the current generator (set by whoever loads levels).
  static LevelGenerator* Current();
  static void SetCurrent(LevelGenerator* generator);

  std::vector<KitLevel> levels;
  GenerationType type = GenerationType::Normal;
  int startLevel = 0;
  // Read by builders: a test build places everything it can.
  bool testMode = false;
  int segmentsPerFrame = 0;
  int segmentsAhead = 10;
  int segmentsBehind = 3;
  // Draws of random template lists: an index in 0..count-1. Unset, a generator seeded with
  // `seed` at each start of generation draws them.
  std::function<int(int count)> randomIndex;
  uint32_t seed = 0;

  // Raised before each segment spawn check, normal and endless.
  ListenerList<> onBeforeSpawnCheck;
  // Raised when the projector's object enters a segment of another kit level than before.
  ListenerList<KitLevel&, int> onLevelEntered;

  void StartGeneration();
  // Destroys every segment and stops generating.
  void Clear();

  bool isReady() const { return ready_; }
  bool isGenerating() const { return generating_; }
  float generationProgress() const;
  // The kit level being generated (see above).
  int currentLevelIndex() const { return levelCursor_; }
  // The segment the projector's object is on, or -1.
  int enteredSegmentIndex() const;
  int enteredLevelIndex() const { return enteredLevel_; }

  // Live segments in path order.
  const std::vector<Ref<LevelSegment>>& segments() const { return segments_; }
  LevelSegment* SegmentAt(int index) const;  // by running index; none when not live
  KitLevel& LevelAt(int index);

  SegmentProjector* projector() const { return projector_.Get(); }
  void SetProjector(SegmentProjector* projector);

  void Update() override;

 private:
  friend class SegmentProjector;
  const Prefab* NextTemplate();
  void FinishSequence();
  bool SpawnNext();
  void RunBuilders(GameObject& root);
  // The active builders of a tree, in tree order (as GetComponentsInChildren lists them).
  void CollectBuilders(const GameObject& o, std::vector<SegmentBuilder*>& out);
  // Whether a component is a builder, answered once per class: a segment holds hundreds of
  // components of a few dozen classes, and a failed dynamic_cast compares type names up the
  // whole class tree.
  bool IsBuilder(const Component& c);
  void Fill(int budget);
  void RemoveBehind();
  int ReferenceIndex() const;
  void EnterLevel(int levelIndex);
  int DrawIndex(int count);

  std::vector<Ref<LevelSegment>> segments_;
  Ref<SegmentProjector> projector_;
  bool generating_ = false;
  bool ready_ = false;
  bool exhausted_ = false;
  int nextIndex_ = 0;
  int enteredLevel_ = -1;

  // Where generation stands.
  int levelCursor_ = 0;
  int levelsBuilt_ = 0;
  int levelsToBuild_ = 0;
  size_t sequenceCursor_ = 0;
  bool sequenceEntered_ = false;
  int spawnedInSequence_ = 0;
  int sequencesDone_ = 0;
  int sequencesTotal_ = 0;
  int emptyAdvances_ = 0;
  int spawnedTotal_ = 0;
  std::mt19937 rng_;
  std::vector<std::pair<const std::type_info*, bool>> builderTypes_;
};

}  // namespace engine

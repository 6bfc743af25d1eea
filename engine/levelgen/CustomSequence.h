#pragma once
// A segment sequence supplied by the game: the kit calls Initialize each time
// it enters the sequence (its done flag cleared first), then Next for each
// segment it needs, and asks no further segment once the done flag is set. The
// call that sets the flag still returns a segment.
#include "engine/scene/Prefab.h"

namespace engine {

class CustomSequence {
 public:
  CustomSequence() = default;
  virtual ~CustomSequence() = default;
  CustomSequence(const CustomSequence&) = delete;
  CustomSequence& operator=(const CustomSequence&) = delete;

  virtual void Initialize() = 0;
  // The template of the next segment; none ends the sequence (and is reported by the kit).
  virtual const Prefab* Next() = 0;

  // Segments this entry of the sequence will give, once Initialize knows it; 0 when it
  // cannot tell. The kit's generation progress counts through it.
  virtual int ExpectedSegmentCount() const { return 0; }

  bool isDone() const { return done_; }
  void SetDone(bool done = true) { done_ = done; }

 protected:
  // The kit's state of this sequence back to "not done", as Initialize starts.
  void ResetSequenceState() { done_ = false; }

 private:
  bool done_ = false;
};

}  // namespace engine

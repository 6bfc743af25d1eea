#include "engine/core/RingBuffer.h"

#include <gtest/gtest.h>

#include <deque>

using engine::RingBuffer;

// Against a deque through growth and wrap-around: the same items in the same order.
TEST(RingBuffer, KeepsOrderThroughGrowthAndWrapAround) {
  RingBuffer<int> ring;
  std::deque<int> expected;
  int next = 0;
  // Grow to 40, shrink to 5, grow past the first capacity again while wrapped.
  for (auto [push, pop] : {std::pair{40, 0}, std::pair{0, 35}, std::pair{30, 10}, std::pair{50, 0}}) {
    for (int i = 0; i < push; ++i) {
      ring.push_front(next);
      expected.push_front(next++);
    }
    for (int i = 0; i < pop; ++i) {
      ring.pop_back();
      expected.pop_back();
    }
    ASSERT_EQ(ring.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(ring[i], expected[i]) << "at " << i;
    EXPECT_EQ(ring.front(), expected.front());
    EXPECT_EQ(ring.back(), expected.back());
  }
  ring.clear();
  EXPECT_TRUE(ring.empty());
  ring.push_front(7);
  EXPECT_EQ(ring.back(), 7);
}

// Both ends at once, as a queue fed at the back and drained at the front.
TEST(RingBuffer, WorksAsAQueueFromEitherEnd) {
  RingBuffer<int> ring;
  std::deque<int> expected;
  uint32_t state = 1;
  for (int step = 0; step < 2000; ++step) {
    state = state * 1664525u + 1013904223u;
    switch ((state >> 16) % 4) {
      case 0: ring.push_back(step); expected.push_back(step); break;
      case 1: ring.push_front(step); expected.push_front(step); break;
      case 2: if (!expected.empty()) { ring.pop_front(); expected.pop_front(); } break;
      default: if (!expected.empty()) { ring.pop_back(); expected.pop_back(); } break;
    }
    ASSERT_EQ(ring.size(), expected.size());
    if (!expected.empty()) {
      ASSERT_EQ(ring.front(), expected.front()) << "step " << step;
      ASSERT_EQ(ring.back(), expected.back()) << "step " << step;
    }
  }
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(ring[i], expected[i]);
}

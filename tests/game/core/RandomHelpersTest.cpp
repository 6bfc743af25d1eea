/*
 * Covers the helpers around random numbers: picking list elements, filtering out empty results,
 * the ranges of the global source, and the two flow tasks that set a seed. Most checks rest on
 * repeatability: two generators with the same seed, or one source seeded twice, must give equal
 * draws as long as the calls come in the same order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GlobalRandomSource.h"
#include "game/core/GlobalRandomizer.h"
#include "game/core/LinqExtensions.h"
#include "game/core/ListExtensions.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/core/SetRandomSeed.h"
#include "game/core/SetRandomizerSeed.h"

namespace {

TEST(ListExtensions, PicksTheElementAtTheIntegerDraw) {
  std::vector<std::string> list = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  // The second generator has the same seed and predicts each index. The eight matches also show
  // that a pick uses exactly one integer draw, from 0 up to but not including the list size.
  SeedBasedRandomizer r(42), reference(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ListExtensions::GetRandomElement(list, r), list[reference.Range(0, 10)]);
}

TEST(ListExtensions, EmptyListIsAnIndexError) {
  std::vector<int> empty;
  SeedBasedRandomizer r(1);
  EXPECT_THROW(ListExtensions::GetRandomElement(empty, r), std::out_of_range);
}

TEST(LinqExtensions, SelectNonNullKeepsOrderAndDropsNothing) {
  int values[] = {10, 20, 30, 40};
  const std::vector<int> indices = {3, -1, 0, 7, 1};
  // The indexes -1 and 7 lie outside the array and give null, so they are dropped. The pointers
  // that remain follow the order of the indexes, 3, 0, 1, and not the order of the array.
  const auto pointers = Util::LinqExtensions::SelectNonNull(indices, [&](int i) -> int* {
    return i >= 0 && i < 4 ? &values[i] : nullptr;
  });
  ASSERT_EQ(pointers.size(), 3u);
  EXPECT_EQ(*pointers[0], 40);
  EXPECT_EQ(*pointers[1], 10);
  EXPECT_EQ(*pointers[2], 20);

  const auto evens = Util::LinqExtensions::SelectNonNull(indices, [](int i) -> std::optional<int> {
    return i % 2 == 0 ? std::optional<int>(i * 10) : std::nullopt;
  });
  // Only 0 is even, and it maps to an optional that holds 0. That result is kept, because the
  // filter looks at whether a value is present and not at whether it is zero.
  EXPECT_EQ(evens, (std::vector<int>{0}));
}

TEST(GlobalRandomSource, RangesKeepTheirEnds) {
  GlobalRandomSource::InitState(5);
  for (int i = 0; i < 2000; ++i) {
    const float v = GlobalRandomSource::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const int32_t n = GlobalRandomSource::Range(-3, 4);
    ASSERT_GE(n, -3);
    // The integer range leaves out its upper end, while the float range below may return it.
    ASSERT_LT(n, 4);
    const float f = GlobalRandomSource::Range(0.1f, 0.3f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.3f);
  }
  // Equal bounds are allowed and return that number, although the upper end is otherwise excluded.
  // Reversed bounds throw.
  EXPECT_EQ(GlobalRandomSource::Range(9, 9), 9);
  EXPECT_THROW(GlobalRandomSource::Range(2, 1), std::invalid_argument);
  // The widest integer range works without overflow.
  const int32_t wide = GlobalRandomSource::Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(SetRandomSeed, ReseedsTheGlobalSource) {
  GlobalRandomizer global;
  SetRandomSeed task;
  task.newSeed = 2024;
  EXPECT_EQ(task.Execute(), engine::flow::TaskStatus::Success);
  const float a = global.Next();
  const int32_t b = global.Range(0, 1000);
  // The seed has to survive Reset, since the second run must restart the same sequence. The two
  // draws are then repeated in the same order, first Next and then Range.
  task.Reset();
  EXPECT_EQ(task.Execute(), engine::flow::TaskStatus::Success);
  EXPECT_EQ(global.Next(), a);
  EXPECT_EQ(global.Range(0, 1000), b);
}

TEST(SetRandomizerSeed, SeedsTheGivenRandomizer) {
  SeedBasedRandomizer level(1), reference(99);
  SetRandomizerSeed task;
  task.Seed = 99;
  task.Randomizer.BindConstant(&level);
  EXPECT_EQ(task.Execute(), engine::flow::TaskStatus::Success);
  EXPECT_EQ(level.Seed(), 99);
  // The generator was built with seed 1, so matching a fresh one built with 99 shows that the task
  // restarted the sequence as well as changing the reported seed.
  EXPECT_EQ(level.Range(0, 1 << 30), reference.Range(0, 1 << 30));

  engine::LogCapture log;
  SetRandomizerSeed missing;
  // With no randomizer bound the task only warns and still reports success.
  EXPECT_EQ(missing.Execute(), engine::flow::TaskStatus::Success);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no randomizer set"));
}

}  // namespace

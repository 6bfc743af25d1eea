/*
 * Tests weighted choice from a list in which each entry pairs a weight with a value. FixedDraws
 * stands in for the random generator, so a test decides the exact draw and can inspect the range
 * that was asked for. Choose wraps one such draw and turns an empty result into '-'. The last test
 * leaves the generator out and relies on reseeding the shared global source.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "game/core/GlobalRandomSource.h"
#include "game/core/ProportionValue.h"

namespace {

// Hands out the draws a test asks for, and counts them.
class FixedDraws final : public Randomizer {
 public:
  explicit FixedDraws(std::deque<float> draws) : draws_(std::move(draws)) {}
  float Range(float min, float max) override {
    lastMax = max;
    ++calls;
    // The queue must still hold a draw, since front on an empty deque is undefined. A test has to
    // supply at least as many draws as the code under test takes.
    const float v = draws_.front();
    draws_.pop_front();
    return v;
  }
  int32_t Range(int32_t min, int32_t) override { return min; }
  float Next() override { return 0.0f; }
  float lastMax = -1.0f;
  int calls = 0;

 private:
  std::deque<float> draws_;
};

using Entries = std::vector<ProportionValue<char>>;

char Choose(const Entries& entries, float draw) {
  FixedDraws r({draw});
  // The result points to the chosen entry, or is null when nothing can be chosen.
  const auto* chosen = ProportionValue<char>::ChooseByRandom(entries, &r);
  return chosen ? chosen->Value : '-';
}

TEST(ProportionValue, DrawBoundariesMoveOnToTheNextEntry) {
  const Entries equal = {{1, 'a'}, {1, 'b'}, {1, 'c'}};
  const Entries withZero = {{1, 'a'}, {0, 'b'}, {3, 'c'}};
  const Entries zeroLast = {{2, 'a'}, {0, 'b'}};
  struct Case {
    const Entries* entries;
    float draw;
    char expected;
  };
  const Case cases[] = {
      {&equal, 0.0f, 'a'},   {&equal, 0.999f, 'a'}, {&equal, 1.0f, 'b'}, {&equal, 1.999f, 'b'},
      {&equal, 2.0f, 'c'},   {&equal, 2.999f, 'c'},
      {&withZero, 1.0f, 'c'},  // 1 is not above 1, 0 is not above 0, 3 is above 0
      {&withZero, 0.5f, 'a'},
      // The draw reaches the total: the last entry with a positive weight, not nothing.
      {&equal, 3.0f, 'c'},   {&withZero, 4.0f, 'c'}, {&zeroLast, 2.0f, 'a'},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(*c.entries, c.draw), c.expected) << "draw " << c.draw;
}

// The draw of 3.9 loses 0.5 and then 2.25, leaving 1.15, which is below the last weight of 1.25,
// so c is chosen. The weights are exact in binary, so their sum can be compared with 4.0 directly.
TEST(ProportionValue, DrawsOnceOverTheTotal) {
  const Entries entries = {{0.5, 'a'}, {2.25, 'b'}, {1.25, 'c'}};
  EXPECT_EQ(ProportionValue<char>::GetTotalWeight(entries), 4.0);
  FixedDraws r({3.9f});
  EXPECT_EQ(ProportionValue<char>::ChooseByRandom(entries, &r)->Value, 'c');
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(r.lastMax, 4.0f);
}

TEST(ProportionValue, NothingToChoose) {
  EXPECT_EQ(Choose({}, 0.0f), '-');
  // Falling back to the last entry needs a positive weight, so a list of zeros gives no result,
  // just like an empty list.
  EXPECT_EQ(Choose({{0, 'a'}, {0, 'b'}}, 0.0f), '-');
}

TEST(ProportionValue, WithoutRandomizerUsesTheGlobalSource) {
  const Entries entries = {{1, 'a'}, {1, 'b'}, {1, 'c'}, {1, 'd'}};
  GlobalRandomSource::InitState(77);
  std::vector<char> first;
  for (int i = 0; i < 20; ++i) first.push_back(ProportionValue<char>::ChooseByRandom(entries)->Value);
  // The same state must give the same twenty choices. Nothing else may draw from the global source
  // inside either loop, or the two sequences would drift apart.
  GlobalRandomSource::InitState(77);
  std::vector<char> again;
  for (int i = 0; i < 20; ++i) again.push_back(ProportionValue<char>::ChooseByRandom(entries)->Value);
  EXPECT_EQ(first, again);
}

}  // namespace

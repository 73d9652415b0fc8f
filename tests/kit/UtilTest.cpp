/*
 * Checks the kit's list shuffle and white-space helpers. The shuffles draw from generators with
 * fixed seeds, so their statistical checks give the same result on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"
#include "kit/core/SUtil.h"

namespace kittest {
namespace {

using Pelikit::SUtil;

TEST(Shuffle, ShortListsStayAsTheyAre) {
  engine::Random random(3);
  std::vector<int> empty;
  std::vector<int> one{7};
  SUtil::Shuffle(empty, random);
  SUtil::Shuffle(one, random);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, (std::vector<int>{7}));
}

TEST(Shuffle, APairIsSwappedAboutHalfTheTime) {
  engine::Random random(11);
  int swapped = 0;
  constexpr int kRuns = 4000;
  for (int run = 0; run < kRuns; ++run) {
    // Rebuilt for each run, so a result of {2, 1} means this one shuffle swapped the pair.
    std::vector<int> pair{1, 2};
    SUtil::Shuffle(pair, random);
    if (pair == std::vector<int>{2, 1}) ++swapped;
  }
  // Five standard deviations either side of one half.
  EXPECT_NEAR(swapped, kRuns / 2, 160);
}

TEST(Shuffle, EveryOrderOfThreeComesUpAndNothingIsLost) {
  engine::Random random(5);
  std::vector<std::vector<int>> seen;
  // Each of the six orders is expected about 100 times, so missing one by chance is practically
  // impossible.
  for (int run = 0; run < 600; ++run) {
    std::vector<int> list{1, 2, 3};
    SUtil::Shuffle(list, random);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    if (std::find(seen.begin(), seen.end(), list) == seen.end()) seen.push_back(list);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Trim, WhiteSpaceGoesFromBothEndsOnly) {
  EXPECT_EQ(SUtil::Trim("  a b \t\n"), "a b");
  EXPECT_EQ(SUtil::Trim(""), "");
  EXPECT_TRUE(SUtil::IsBlank(" \t\r\n"));
  EXPECT_FALSE(SUtil::IsBlank(" x "));
}

}  // namespace
}  // namespace kittest

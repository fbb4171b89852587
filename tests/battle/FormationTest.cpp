/*
 * Checks where a line-up places fighters by their attack range, along a given side.
 */
#include <gtest/gtest.h>

#include "battle/field/Formation.h"

namespace tenfold {
namespace {

TEST(Formation, PutsMeleeInFrontAndFillsRowsFromTheMiddle) {
  struct Case {
    List<float> ranges;
    glm::ivec2 side;
    List<glm::vec3> places;
  };
  // Places come back in the order of the ranges. At a spacing of 0.6 the shortest range stands 0.7
  // out and longer ones 1.3; a row of four fills 0.3, -0.3, 0.9, -0.9.
  const Case cases[] = {
      {{0.5f, 1.5f, 1}, {1, 0}, {{0.7, 0, 0.3}, {1.3, 0, 0.3}, {1.3, 0, -0.3}}},
      {{0.5f, 0.5f, 0.5f, 0.5f}, {0, 1}, {{0.3, 0, 0.7}, {-0.3, 0, 0.7}, {0.9, 0, 0.7}, {-0.9, 0, 0.7}}},
      {{1.5f, 0.5f}, {-1, 0}, {{-1.3, 0, 0}, {-0.7, 0, 0}}},
  };
  for (const auto& [ranges, side, expected] : cases) {
    const List<glm::vec3> places = LineUpInRows(ranges, side, 0.6f);
    ASSERT_EQ(places.size(), expected.size());
    for (int i = 0; i < places.Count(); ++i) EXPECT_LT(glm::distance(places[i], expected[i]), 1e-5f) << i;
  }
}

}  // namespace
}  // namespace tenfold

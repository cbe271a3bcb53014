#include "games/common/MergeRoutes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace td {
namespace {

// Walking a route must step between orthogonal neighbours inside the group.
void ExpectWalkInsideGroup(const PathRDM& route, const std::vector<int>& group, int target) {
    ASSERT_GE(route.paths.size(), 2u);
    for (std::size_t i = 1; i < route.paths.size(); ++i) {
        int dx = std::abs(route.paths[i].x - route.paths[i - 1].x);
        int dy = std::abs(route.paths[i].y - route.paths[i - 1].y);
        EXPECT_EQ(dx + dy, 1) << "route of cell " << route.index << " jumps at step " << i;
    }
    EXPECT_NE(std::find(group.begin(), group.end(), route.index), group.end());
    EXPECT_NE(route.index, target);
}

TEST(MergeRoutes, FirstGuideMergeRoutesEveryOtherCellLongestFirst) {
    // Six 2s of the fixed first board after a 1 lands on cell 12.
    const std::vector<int> group{12, 11, 16, 13, 18, 7};
    auto routes = MergeRoutes::FindPath(group, 12);
    ASSERT_EQ(routes.size(), 5u);
    for (const auto& r : routes) ExpectWalkInsideGroup(r, group, 12);
    // 16 and 18 sit above 11 and 13, two steps away; the rest are neighbours.
    EXPECT_EQ(routes[0].paths.size(), 3u);
    EXPECT_EQ(routes[1].paths.size(), 3u);
    EXPECT_TRUE((routes[0].index == 16 && routes[1].index == 18) || (routes[0].index == 18 && routes[1].index == 16));
    for (std::size_t i = 2; i < routes.size(); ++i) EXPECT_EQ(routes[i].paths.size(), 2u);
}

TEST(MergeRoutes, RouteFollowsTheGroupAroundCorners) {
    // An L: 0, 5, 10, 11, 12 with target 0; cell 12 must go round through 11, 10, 5.
    const std::vector<int> group{0, 5, 10, 11, 12};
    auto routes = MergeRoutes::FindPath(group, 0);
    ASSERT_EQ(routes.size(), 4u);
    EXPECT_EQ(routes.front().index, 12);
    EXPECT_EQ(routes.front().paths.size(), 5u);
    EXPECT_EQ(routes.back().index, 5);
    EXPECT_EQ(routes.back().paths.size(), 2u);
    for (const auto& r : routes) ExpectWalkInsideGroup(r, group, 0);
}

}  // namespace
}  // namespace td

/*
 * Exercises path finding over a triangle mesh, the handling of end points and walls, and the
 * triangle and polygon operations beneath it. MeshOf adds triangles and walls, generates the data
 * and then binds it to a navigator. Points are compared by their printed text, so they need to
 * agree only in the printed digits.
 */
#include <gtest/gtest.h>

#include "game/behaviour/navmesh/Navigator.h"

namespace Tessel::AI {
namespace {

Navigator MeshOf(std::initializer_list<const char*> triangles) {
  const auto data = MakeRef<NavigationData>();
  for (const char* triangle : triangles) data->AddNavTriangle(triangle);
  data->AddWall(1, "2,0,3,0,3,9");
  data->AddWall(3, "6,0,7,0,7,9");
  data->genarate();

  Navigator navigator;
  navigator.BindNavigationData(data);
  return navigator;
}

void ExpectPoints(const std::vector<NavPoint>& actual, const std::vector<NavPoint>& expected) {
  // A difference in length ends the check here, so the loop cannot index past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i].toString(), expected[i].toString());
}

TEST(NavMesh, PathIsPulledRoundTheCorner) {
  Navigator navigator = MeshOf({"0,0,10,0,10,10", "0,0,10,10,0,10", "10,0,20,0,20,10", "10,0,20,10,10,10",
                                "10,10,20,10,20,20", "10,10,20,20,10,20"});
  // The squares form an L without its upper left part. A straight line would reach x 10 at y 13,
  // above the corner 10,10, so the path bends there. The point 12.5,14 is halfway from the corner
  // to the end.
  ExpectPoints(navigator.findPath({2, 5}, {15, 18}, 0, false).value(),
               {{2, 5}, {10, 10}, {10, 10}, {10, 10}, {12.5, 14}, {15, 18}});
  // With 1 as the third argument, the turning point is drawn back from the corner.
  ExpectPoints({navigator.findPath({2, 5}, {15, 18}, 1, false).value().at(1)}, {{9.5885, 9.177}});
}

TEST(NavMesh, EndsOutsideAreMovedOrRefusedAndWallsAreFiltered) {
  Navigator navigator = MeshOf({"0,0,10,0,0,10", "10,0,10,10,0,10"});
  ExpectPoints({navigator.getSafePoint({20, 20})}, {{10, 10}});
  EXPECT_FALSE(navigator.findPath({20, 20}, {2, 2}, 0, true));
  EXPECT_EQ(navigator.detectIntersect({{0, 1}, {9, 1}}, IntersectBarrier::HIGH_WALL), IntersectBarrier::HIGH_WALL);
  // Starting at x 5, this line misses the wall at 2 to 3 and crosses the one at 6 to 7, which does
  // not count as low.
  EXPECT_EQ(navigator.detectIntersect({{5, 1}, {9, 1}}, IntersectBarrier::LOW_WALL), IntersectBarrier::NONE);
  // These corners run the opposite way round from the triangles above.
  EXPECT_THROW(MeshOf({"0,0,0,10,10,0"}), std::invalid_argument);
}

TEST(NavMesh, FlippingADiagonalKeepsTheSharedPointsAndTheOuterFlags) {
  const auto at = [](double x, double y) { return MakeRef<EdgePoint>(NavPoint{x, y}); };
  const auto [a, b, c, d] = std::array{at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
  Triangle lower(a, b, d);
  Triangle upper(c, d, b);
  // Neighbours share point objects, so a copy of d with equal coordinates does not match.
  EXPECT_FALSE(lower.getNeighborEdge(Triangle(c, d->clonePoint(), b)));

  lower.markNeighborTriangle(upper);
  lower.markConstrainedEdgeByPoints(*a, *b);
  Triangle::rotateTrianglePair(lower, *a, upper, *c);

  const Ref<Edge> diagonal = lower.getNeighborEdge(upper);
  EXPECT_EQ(diagonal->toString(), "Edge(Point(0.00, 0.00), Point(1.00, 1.00))");
  EXPECT_EQ(diagonal->q->getEdge(0).Get(), diagonal.Get());
  EXPECT_EQ(upper.neighborAcross(*b).Get(), &lower);
  // The shared edge was b-d and is now a-c, which moves the border a-b from lower to upper. Its
  // constrained flag must move with it.
  EXPECT_TRUE(upper.BorderAcross(*c).isConstrained);
}

TEST(NavMesh, OverlappingSquaresUnite) {
  const NavPolygon square({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 0, 0, 0);
  const auto united = square.Union(NavPolygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, 0, 0, 0));
  ASSERT_EQ(united.size(), 1);
  // The crossings 2,1 and 1,2 join the outline, while the inner corners 1,1 and 2,2 drop out.
  ExpectPoints(united[0].Vertices(), {{2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 0}, {2, 0}});
}

}  // namespace
}  // namespace Tessel::AI

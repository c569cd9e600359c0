#pragma once

// Plane geometry for the navigation mesh, in the caller's units, with y upwards.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Tessel::AI {

struct NavConstants {
  static constexpr double EPSILON = 1e-12;
  static constexpr double HIGH_DISTANCE_EPSILON = 1e-6;
  static constexpr double LOW_DISTANCE_EPSILON = -1e-6;
};

struct NavPoint {
  NavPoint operator+(NavPoint v) const { return {x + v.x, y + v.y}; }
  NavPoint operator-(NavPoint v) const { return {x - v.x, y - v.y}; }
  NavPoint operator*(double s) const { return {x * s, y * s}; }
  double dot(NavPoint v) const { return x * v.x + y * v.y; }
  double cross(NavPoint v) const { return x * v.y - y * v.x; }
  double getLength() const { return std::sqrt(dot(*this)); }
  double distanceSquared(NavPoint v) const { return (*this - v).dot(*this - v); }
  // Returns the length that it had.
  double normalize();
  // Within a millionth on both axes.
  bool equals(NavPoint that) const;
  std::string toString() const;

  double x = 0;
  double y = 0;
};

enum class LineRelation { COLLINEAR, LINES_INTERSECT, SEGMENTS_INTERSECT, A_BISECTS_B, B_BISECTS_A, PARALELL };

struct Line2D {
  double length() const { return (pointB - pointA).getLength(); }
  NavPoint Middle() const { return (pointA + pointB) * 0.5; }
  NavPoint getDirection() const;
  NavPoint getNormal() const;
  // Positive to the left.
  double signedDistance(NavPoint point) const { return (point - pointA).dot(getNormal()); }
  // `point` is written whenever the lines cross, even outside the segments.
  LineRelation intersection(const Line2D& other, NavPoint* point = nullptr) const;
  // Where the two segments meet.
  std::optional<NavPoint> Crossing(const Line2D& other) const;
  // In either direction.
  bool equals(const Line2D& line) const;
  std::string toString() const;

  NavPoint pointA;
  NavPoint pointB{1, 0};
};

struct NavRectangle {
  NavPoint center() const { return position + NavPoint{width / 2, height / 2}; }
  // No point of it is farther from the centre.
  double scope() const { return (width + height) / 2; }
  bool intersection(const NavRectangle& other) const;
  std::string toString() const;

  NavPoint position;
  double width = 0;
  double height = 0;
};

enum class Orientation { CCW = -1, COLLINEAR, CW };
Orientation orient2d(NavPoint pa, NavPoint pb, NavPoint pc);

struct NavUtils {
  static double fastApproxDistance(NavPoint delta);
  static bool insideIncircle(NavPoint pa, NavPoint pb, NavPoint pc, NavPoint pd);
  static bool inScanArea(NavPoint pa, NavPoint pb, NavPoint pc, NavPoint pd);
  // Replaces `nearest` by a candidate that is nearer to `origin`.
  static void KeepNearest(std::optional<NavPoint>& nearest, std::optional<NavPoint> candidate, NavPoint origin);
};

}  // namespace Tessel::AI

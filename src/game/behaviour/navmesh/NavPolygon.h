#pragma once

#include "game/behaviour/navmesh/NavGeometry.h"

namespace Tessel::AI {

// A closed outline, such as a wall. Its shape, type and pass are its creator's codes.
class NavPolygon {
 public:
  // Throws without a vertex.
  NavPolygon(std::vector<NavPoint> vertices, int shape, int type, int pass);

  const std::vector<NavPoint>& Vertices() const { return _vertices; }
  int vertexCount() const { return static_cast<int>(_vertices.size()); }
  std::optional<NavPoint> getVertex(int idx) const {
    return idx >= 0 && idx < vertexCount() ? std::optional(_vertices[idx]) : std::nullopt;
  }
  const NavRectangle& rectangle() const { return _rect; }
  int getShape() const { return _shape; }
  int getType() const { return _type; }
  int getPass() const { return _pass; }

  // The crossing nearest to the line's start.
  std::optional<NavPoint> isIntersection(const Line2D& line) const;
  bool isSimplicity() const;
  // Clockwise as seen with y downwards.
  bool isCW() const;
  void cw();
  // Empty when the outlines do not cross cleanly.
  std::vector<NavPolygon> Union(const NavPolygon& other) const;
  std::string toString() const;

 private:
  void generateBorsers();

  std::vector<NavPoint> _vertices;
  std::vector<Line2D> _borders;
  NavRectangle _rect;
  int _shape;
  int _type;
  int _pass;
};

}  // namespace Tessel::AI

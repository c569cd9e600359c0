#pragma once

#include <vector>

#include "game/behaviour/missions/AIBaseMission.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

// Goes from point to point of a path.
template <class Point>
class AIPathMission : public AIBaseMission {
 public:
  // A path of fewer than two points completes the mission at once.
  void setPath(const std::vector<Point>& path) {
    if (!AcceptsPath(path)) return;

    _curPos = path[0];
    _targetPos = path[1];
    _endPos = path.back();
    _rest.assign(path.rbegin(), path.rend() - 2);
  }

  void arriveTargetNotify() {
    _curPos = _targetPos;
    if (_rest.empty()) return missionComplete();

    _targetPos = _rest.back();
    _rest.pop_back();
  }

  // The ends of the step under way.
  Point CurPos() const { return _curPos; }
  Point TargetPos() const { return _targetPos; }
  // Of the path given to setPath.
  Point EndPos() const { return _endPos; }
  // It ended for lack of a path.
  bool TargetArrived() const { return _targetArrived; }

 protected:
  bool AcceptsPath(const std::vector<Point>& path) {
    _targetArrived = path.size() < 2;
    if (_targetArrived) missionComplete();
    return !_targetArrived;
  }

  void onReset() override {
    _rest.clear();
    _curPos = _targetPos = _endPos = {};
    _targetArrived = false;
  }

  std::vector<Point> _rest;  // The points after the target, last first.

 private:
  Point _curPos{};
  Point _targetPos{};
  Point _endPos{};
  bool _targetArrived = false;
};

// A walk over cells: x is the column and y the row.
class AIMovingMission final : public AIPathMission<Vec2Int> {
 public:
  AIMissionType MissionType() const override { return AIMissionType::Moving; }

  // Goes on along a new path, which must start at TargetPos.
  bool fusionPath(const GridPath& path) {
    if (Completed() || !AcceptsPath(path) || path.front() != TargetPos()) return false;

    _rest.assign(path.rbegin(), path.rend() - 1);
    return true;
  }
};

// A slide through pixel offsets from the creature's cell.
class AIFreeMovingMission final : public AIPathMission<Vec2> {
 public:
  AIMissionType MissionType() const override { return AIMissionType::FreeMoving; }
};

}  // namespace Tessel

#pragma once

#include "game/behaviour/pathfinding/PathPos.h"
#include "game/mapitems/MapItemFunc.h"

namespace Tessel {

class AIMovingMission;
class MMapSprite;
class NpcAI;

// A character that an AI walks over the map. Where there is no path, it fades out and appears at its target.
class MapItemNpc : public MapItemFunc {
 public:
  using MapItemFunc::MapItemFunc;

  // Empty without a view.
  Handle<MMapSprite> GetSprite() const;
  Ref<NpcAI> AI() const { return _ai; }
  bool IsMoving() const;

  // Ignored while another move is being worked out. The callback runs once, on arrival.
  void MoveToTarget(int row, int col, Action callback = {});
  // The AI's way of stepping aside.
  void forcePath(const std::optional<GridPath>& path);
  virtual void ClearActions();
  // The AI has put it on another cell.
  virtual void OnPosChangeNotify() {}

  void onFrameUpdate(int64_t currentTime, int delta) override;
  bool CheckTipShow(SceneTipType tipType) override;

 protected:
  void OnInit() override;
  bool Import2MsInfoState() const override { return true; }
  virtual void OnAfterMove() {}

  void _doMoveToTarget(int tarRow, int tarCol, Action callback);

  Ref<NpcAI> _ai;

 private:
  Ref<AIMovingMission> OngoingWalk() const;
  void Walk(const GridPath& path);
  void StartWalk(const GridPath& path);
  void Teleport(int tarRow, int tarCol);
  void ShowIdle();
  void ShowOpaque();
  void _afterMove();
  void OnTalkPaoPao(int dataId, int64_t tag, IShareableData* data);

  bool _showTalkPaoPao = false;
  Action _movingCallback;
  // Only a move that fails to be worked out leaves the lock set; the time-out, in milliseconds, then releases it.
  bool _touchProcessing = false;
  int _touchProcessTimeout = 0;
};

}  // namespace Tessel

#pragma once

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class BuildingBase;
class MEditorObject;
class MGridInfo;
class MMapInfo;

struct CallBackParms;

// The view of a placement edit. It carries the object from cell to cell on a footprint grid, tells the editor whether
// those cells are free, and ends a drop with puffs of smoke.
class MEditorDisplay : public DisplayComponent {
 public:
  void bindData(MEditorObject& selecting, MMapInfo* map);
  void SetItemState(bool /*isNew*/) {}

  void updateView() override;
  void updatePos() override;
  void disposeView() override { GetNode().DestroyNow(); }

  void show();
  // With a callback it plays the drop effect, calls back when that is over, and deactivates itself.
  void hide(Action callback);
  bool Active() const { return GetNode().IsActiveSelf(); }

  bool ForceCheck = false;  // The next move checks the cells even if it stays on the same ones.

 private:
  int Margin() const;
  // The footprint as the object now faces, without its margin.
  GridIndex FacingSize() const;
  void ReSizeGrid(int rowCount, int colCount, int offY);
  void CheckBlock(GridIndex grididx, const MGridInfo& imapInfo);
  bool IsBlocked(const MGridInfo& grid, int row, int col) const;

  void onMoveComplete(bool showEff);
  Task<> EndAfterEffect();
  void OnPuffLoaded(const CallBackParms& loaded);
  void InitPlaceEffect();
  void AddEffect(int row, int col);
  Handle<Node> GetEff() const;
  static void PutInPool(const Handle<Node>& puff);

  Handle<MEditorObject> _data;
  Handle<BuildingBase> _bBase;
  GridIndex _lastgrididx;
  std::array<int, 3> _gridSize{};  // The rows, columns and offset that the grid was last given.
  bool _changeXY = false;          // An animal faces sideways, which swaps its rows and columns.
  Action _callBack;
  Handle<Node> _effRoot;
  Ref<Object> _loadEffect;
  std::vector<Handle<Node>> _showEffs;
};

}  // namespace Tessel

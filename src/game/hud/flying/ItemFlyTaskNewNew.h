#pragma once

#include <vector>

#include "game/framework/core/SimpleTask.h"
#include "game/hud/flying/PopupCell.h"

namespace Tessel {

enum class ItemFlyStage {
  PrepareData,
  Wait,
  PrepareView,
  Popup1,
  PrepareData2,
  Popup2,
  PrepareData3,
  Popup3,
  PrepareScale,
  Scale,
  PrepareFly,
  Fly,
  End,
};

// A burst of dropped items: their icons spring out of one spot, hop three times, grow, and fly to the HUD, which is
// then told what has arrived. Call Init and add it to the task manager.
class ItemFlyTaskNewNew : public SimpleTask {
 public:
  // `delay` is in milliseconds and `startPos` a world position of the UI. Each icon finds its own target by its id.
  void Init(int delay, Node* flyRoot, Vec3 startPos, Vec3 targetPos, int id, int cnt, Action callback);
  void Init(int delay, Node* flyRoot, Vec3 startPos, Vec3 targetPos, std::vector<int> ids, std::vector<int> cnts,
            Action callback);

  // The Sound row that plays when the icons appear; 0 for none.
  int SoundID() const { return _soundID; }
  void SetSoundID(int soundID) { _soundID = soundID; }

  Handle<Node> FlyRoot() const;
  void ShowView() const;

  int TaskType() const override { return 0; }
  void Dispose() override;
  void DoFrameUpdate(int64_t time, int delta) override;

 private:
  // True when the stage is over.
  bool RunStage(float seconds);
  bool WaitForDelay() const;
  void PrepareView();
  void AddCell(int index, Node& flyRoot, int factor);
  void PrepareHop();
  void PrepareFly();
  bool RefreshCell(float seconds);
  bool RefreshCellScale(float seconds);
  bool RefreshCellFly(float seconds);
  void Arrive();

  int _delay = 0;
  ItemFlyStage _curStage = ItemFlyStage::PrepareData;
  int _curStateTime = 0;
  Vec3 _startPos;
  Handle<Node> _flyRoot;
  std::vector<int> _ids;
  std::vector<int> _cnts;
  Ref<PopupOption> _popupOption;
  std::vector<PopupCell> _activeCells;
  Action _callback;
  int _soundID = 0;
};

}  // namespace Tessel

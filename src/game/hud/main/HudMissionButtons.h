#pragma once

#include "game/hud/main/HudSection.h"
#include "game/missions/MissionTypes.h"

namespace Tessel {

class MainUIStatePara;
class MissionBtnLogic;
class SceneInfo;

// The buttons of the normal, the activity and the flower festival's missions. Each has its own controller, to which
// this passes on what concerns its type of mission.
class HudMissionButtons : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  // Tells the controllers their scenes.
  void RefreshMissionBtn();
  void OnTaskAnimUpdate(int64_t time, int delta);
  void ApplyState(const MainUIStatePara& state, const SceneInfo& scene);

 private:
  void OnInit() override;
  void InitTaskPart();
  void RefreshTaskUI();
  void TaskNewStateChange();
  void MissionArrowVisibleHandler();
  void MissionArrowHideHandler();
  // Null for a type that has no button.
  MissionBtnLogic* ControllerOf(MissionType type) const;
  void TaskStateChange(int dataId, int64_t tag, IShareableData* data);
  void TellController(int missionId, void (MissionBtnLogic::*news)()) const;
  void NewHandHide();
  void OnMissionClick();
  void OnSceneMissionClick();
  static void OnFlowerMissionClick();
  void OpenMissions(MissionType type);

  Handle<Node> _missionBtn;
  Handle<Node> _sceneMissionBtn;
  Handle<Node> _flowerMissionBtn;
  Ref<MissionBtnLogic> _mainMissionBtnLogic;
  Ref<MissionBtnLogic> _activityMissionBtnLogic;
  Ref<MissionBtnLogic> _flowerMissionBtnLogic;
};

}  // namespace Tessel

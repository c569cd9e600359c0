#pragma once

#include "game/missions/MissionTypes.h"
#include "game/ui/UIView.h"

namespace engine {
class DrawLast;
}  // namespace engine

namespace Tessel {

class BaseMissionInfo;
class PassData;

enum class MissionBtnAnimState { Idle, WaitShow, Showing, Hiding };
// What the banner announces. The last is a completion and a new mission that had to wait for a popup.
enum class MissionBtnAnimType { None, Complete, New, CompleteAndNew, CompleteAndNewWait };

// Drives one of the HUD's mission buttons: its marks, the banner that slides out of it, its arrows and its timer.
class MissionBtnLogic : public Object, public UIView {
 public:
  void Init(Node& missionBtn);
  void SetMType(MissionType type) { _mType = type; }
  // The scene whose remaining time it shows.
  void SetSceneID(int sceneID);

  void RefreshTaskUI();
  void RefreshTime();
  void OnTaskAnimUpdate(int64_t time, int delta);

  // News of the missions of its type.
  void TaskNew();
  void TaskStateChange(const BaseMissionInfo& mission);
  void TaskCondationStateChange();

  // The bouncing arrow; -1 loops go on until it is hidden.
  void ShowArrowAnim(int loops);
  void HideArrowAnim();

  // The assistant's arrow.
  void ShowMissionArrow();
  void HideMissionArrow();
  void OnMissionGuideClick();

 private:
  void Enter(MissionBtnAnimState state, MissionBtnAnimType type, int leftTime);
  void AdvanceBanner();
  void ShowBannerIfFree();
  void ShowGreenAnim(MissionBtnAnimType animType);
  void HideGreenAnim();
  void SetBannerShown(bool shown);
  void OnGreenClick();
  void UpdateShake(int delta);
  void TryShake();
  void Shake();

  Handle<Node> _missionArrow;
  Handle<Node> _btnPart;
  Handle<Node> _greenMask;
  Handle<Node> _greenImg;
  Handle<Text> _greenLbl;
  Handle<Node> _taskRedImg;
  Handle<Node> _douGouImg;
  Handle<Node> _arrowImg;
  Handle<Node> _timerImg;
  Handle<Text> _timerTxt;
  Handle<DrawLast> _overNeighbours;

  MissionType _mType = MissionType::None;
  Ref<PassData> _curActivityPassData;
  MissionBtnAnimState _curState = MissionBtnAnimState::Idle;
  MissionBtnAnimType _curType = MissionBtnAnimType::None;
  int _curGreenMissionID = 0;  // The unique id of the completion that it announces.
  // Milliseconds.
  int _curStateLeftTime = 0;
  int _shakeDelay = 0;
  int _refreshTimeLeft = 0;
};

}  // namespace Tessel

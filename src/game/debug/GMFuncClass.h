#pragma once

#include <span>
#include <string_view>

namespace Tessel {

// One button of the developer panel. What it reads is the text `text`, in the player's language.
struct GMFunc {
  std::string_view OrderStr;
  void (*run)();
  int text = 0;
};

// The developer panel's quick commands. Each group below has a source file of its own in cheats/.
class GMFuncClass {
 public:
  // Keeps the HUD, the panels and the map's tips hidden.
  static inline bool NoUIMode = false;

  // In the order of the buttons.
  static std::span<const GMFunc> All();

 private:
  // Balances, items and settings.
  static void AddGold();
  static void AddMGold();
  static void AddDiamond();
  static void AddMDiamond();
  static void CostDiamond();
  static void CostGold();
  static void ClearGold();
  static void ClearDiamond();
  static void AddExp();
  static void AddItem();
  static void RepairAddItem();
  static void LevelUp();
  static void FullPhy();
  static void ClearPhy();
  static void ManyPhy();
  static void ClearBag();
  static void OpenAppNotice();
  static void CloseAppNotice();
  static void AddBuff1();
  static void AddBuff2();

  // The map, its view and its camera.
  static void GameDebug();
  static void GamePinDebug();
  static void MapCloud();
  static void MapCloudArea();
  static void GetOneBox();
  static void UnlockNextMap();
  static void TopRightToggle();
  static void ClearApplyBuilding();
  static void ClearAllBuilding();
  static void ClearExtraMainPlayer();
  static void UseVarAtlas();
  static void CloseMask();
  static void OpenMask();
  static void CtrlCameraArgs();
  static void CtrlCameraMoveScale();
  static void QualityLimit();
  static void QualityLevel();

  // Missions, functions and the tutorial.
  static void ForceCompleteMission();
  static void CheckMission();
  static void CompletetFirstMission();
  static void CompletetFirstUnCompleteMission();
  static void CompletetLastMission();
  static void CompletetFirstMissionNotNext();
  static void OpenAllFun();
  static void CloseNewHand();
  static void OpenNewHand();
  static void ResetNewHand();
  static void ResetphygUIDE();

  // Live events and the shop.
  static void GetMailPanel();
  static void AddMailCount();
  static void SubMailCount();
  static void ClearSignInStatus();
  static void ForceGetNotice();
  static void AddedLoginDays();
  static void ResetSurveyRecord();
  static void ShowServey();
  static void ResetCandy();
  static void ResetPartner();
  static void ResetFlowerFestival();
  static void BankClearStatus();
  static void BankResetToYestoday();
  static void ResetDiscountPro();
  static void ClientPay();
  static void ShowCheckDebugCD();
  static void SetPackageLevelCD();
  static void SetCheckPointCD();
  static void SetAllPackageLoop();

  // Panels to try out.
  static void OpenChoose();
  static void OpenPIC();
  static void OpenOnline();
  static void OpenSui();
  static void OpenShowPicUI();
  static void HideAll();
  static void TestMessageBox();

  // Read-outs, the balance recorder and the platform.
  static void PostSnapshot();
  static void ShowScreenWidth();
  static void ShowCurSceneID();
  static void LastAddMissionID();
  static void LastCompleteMissionID();
  static void RuntimeStatus();
  static void ShowUIDebugInfo();
  static void AnalysisStart();
  static void AnalysisPause();
  static void AnalysisStop();
  static void Restartart();
  static void CheckNotify();
  static void OpenNotify();
  static void TestFPS();
  static void TestSell();
  static void TestGetServerTime();
  static void TestLarkSDkRate();
};

}  // namespace Tessel

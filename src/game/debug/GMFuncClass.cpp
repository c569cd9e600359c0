/*
 * Builds the table behind the developer panel's buttons, each entry pairing a label with the
 * function to run. The entries are written without a text id; Numbered fills it in from the
 * entry's position while compiling, so the order of the table fixes both the order of the buttons
 * and the text each one shows. All hands out a view of the one finished table.
 */
#include "game/debug/GMFuncClass.h"

#include <array>

namespace Tessel {
namespace {

// The buttons' texts follow one another from here, in the order of the buttons.
constexpr int kFirstCheatText = 370100;

// Works on its own copy of the array and returns it, so the result can initialise a constant.
// PostSnapshot at index 0 gets 370100, AddGold gets 370101 and GameDebug at index 16 gets 370116.
template <size_t N>
constexpr std::array<GMFunc, N> Numbered(std::array<GMFunc, N> cheats) {
  for (size_t i = 0; i < N; ++i) cheats[i].text = kFirstCheatText + static_cast<int>(i);
  return cheats;
}

}  // namespace

std::span<const GMFunc> GMFuncClass::All() {
  // An entry put in or taken out in the middle shifts the text id of all that follow, so their
  // texts must be moved along; one added at the end leaves the others as they are. The table is
  // static because the returned span only points into it, and std::to_array counts the entries, so
  // no size has to be kept in step.
  static constexpr auto kCheats = Numbered(std::to_array<GMFunc>({
      {"截屏上报", PostSnapshot},
      {"添加1000金币", AddGold},
      {"添加1M金币", AddMGold},
      {"添加1000钻石", AddDiamond},
      {"添加1M钻石", AddMDiamond},
      {"消耗1000钻石", CostDiamond},
      {"消耗1000金币", CostGold},
      {"清空金币", ClearGold},
      {"清空钻石", ClearDiamond},
      {"添加经验", AddExp},
      {"所有物品都来点", AddItem},
      {"当前修复建筑所需物品都来点", RepairAddItem},
      {"升级", LevelUp},
      {"补满体力", FullPhy},
      {"清空体力", ClearPhy},
      {"添加用不完的体力", ManyPhy},
      {"调试模式", GameDebug},
      {"图钉模式", GamePinDebug},
      {"迷雾", MapCloud},
      {"迷雾区域", MapCloudArea},
      {"来一个宝箱", GetOneBox},
      {"解锁下一个地图", UnlockNextMap},
      {"测试打开Choose", OpenChoose},
      {"测试打开PIC", OpenPIC},
      {"显示当前实际的屏幕宽度", ShowScreenWidth},
      {"强制完成当前所有任务", ForceCompleteMission},
      {"右上角调试信息开关", TopRightToggle},
      {"检测所有任务条件的图标", CheckMission},
      {"清理所有修复类型建筑", ClearApplyBuilding},
      {"清理所有建筑", ClearAllBuilding},
      {"清理背包", ClearBag},
      {"是否使用变种图集", UseVarAtlas},
      {"打开在线礼包", OpenOnline},
      {"打开系统通知", OpenAppNotice},
      {"关闭系统通知", CloseAppNotice},
      {"拉取邮件邮件", GetMailPanel},
      {"+1未读邮件", AddMailCount},
      {"-1未读邮件", SubMailCount},
      {"签到状态重置", ClearSignInStatus},
      {"Bank重置数据", BankClearStatus},
      {"Bank重置一天", BankResetToYestoday},
      {"关闭黑屏", CloseMask},
      {"开启黑屏", OpenMask},
      {"添加Buff1", AddBuff1},
      {"添加Buff2", AddBuff2},
      {"调试摄像机", CtrlCameraArgs},
      {"屏蔽/解除摄像机 移动缩放", CtrlCameraMoveScale},
      {"强制完成第一个任务", CompletetFirstMission},
      {"强制完成第一个未完成的任务", CompletetFirstUnCompleteMission},
      {"强制完成最后一个任务", CompletetLastMission},
      {"完成第一个任务不接后置任务", CompletetFirstMissionNotNext},
      {"开启所有功能", OpenAllFun},
      {"屏蔽新手并开启所有功能", CloseNewHand},
      {"恢复新手", OpenNewHand},
      {"重置新手", ResetNewHand},
      {"重置体力引导次数", ResetphygUIDE},
      {"Restart", Restartart},
      {"HideAll", HideAll},
      {"测试选项1", TestFPS},
      {"测试出售", TestSell},
      {"强制拉取公告", ForceGetNotice},
      {"测试打开特殊物品界面", OpenSui},
      {"测试展示图图片界面", OpenShowPicUI},
      {"显示当前场景ID", ShowCurSceneID},
      {"检查通知", CheckNotify},
      {"开启通知", OpenNotify},
      {"最后一个接的任务ID", LastAddMissionID},
      {"最后一个完成的任务ID", LastCompleteMissionID},
      {"调试状态", RuntimeStatus},
      {"显示限制", QualityLimit},
      {"改变画质", QualityLevel},
      {"测试MessageBox", TestMessageBox},
      {"累加登录天数", AddedLoginDays},
      {"重置完成问卷记录", ResetSurveyRecord},
      {"问卷", ShowServey},
      {"UI调试信息（任务）", ShowUIDebugInfo},
      {"糖果机重置", ResetCandy},
      {"伙伴重置", ResetPartner},
      {"开始统计", AnalysisStart},
      {"暂停统计", AnalysisPause},
      {"结束统计", AnalysisStop},
      {"测试获取服务器时间", TestGetServerTime},
      {"测试SDK跳转功能", TestLarkSDkRate},
      {"清理多余的女主", ClearExtraMainPlayer},
      {"花环节重置", ResetFlowerFestival},
      {"推送礼包重置", ResetDiscountPro},
      {"假充值", ClientPay},
      {"显示检查点CD", ShowCheckDebugCD},
      {"缩短档位CD", SetPackageLevelCD},
      {"缩短检查点CD", SetCheckPointCD},
      {"触发点可循环", SetAllPackageLoop},
  }));
  return kCheats;
}

}  // namespace Tessel

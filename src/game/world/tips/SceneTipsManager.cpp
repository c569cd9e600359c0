/*
 * Keeps the tips in one shared state: a list in the order of making, and an index by binder id and
 * kind. RefreshTip makes a tip when its binder first wants it and enters it in both. Giving a tip
 * up marks it invalid, and a later scan takes it off the list. Moves and removals are noted in
 * dirty flags that ScanTips acts on, once a frame or at once for the camera. DoFrameUpdate does
 * nothing until Init has run.
 */
#include "game/world/tips/SceneTipsManager.h"

#include <map>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/world/GameWorld.h"
#include "game/world/tips/ISceneTipBinder.h"
#include "game/world/tips/SceneTipFactory.h"

namespace Tessel {

namespace {

using TipList = std::vector<Ref<SceneTipBase>>;

struct Tips {
  TipList all;  // In the order of their making.
  // The outer key is the BinderUID. A tip can leave this index before it leaves the list, as in
  // RemoveAllTips.
  std::unordered_map<int, std::map<SceneTipType, Ref<SceneTipBase>>> byBinder;
  bool isPosDirty = false;
  bool isDataDirty = false;
  bool isReady = false;
} tips;

Ref<SceneTipBase> AddSceneTip(SceneTipType tipType, ISceneTipBinder& binder) {
  Ref<SceneTipBase> tip = SceneTipFactory::CreateSceneTip(tipType);
  if (!tip) {
    Debug::LogError("添加Tips出错！！tipType==", static_cast<int>(tipType));
    return nullptr;
  }
  tip->Init(tipType, binder);
  tips.all.push_back(tip);
  tips.byBinder[binder.BinderUID()][tipType] = tip;
  return tip;
}

// Another item may have taken over the id since, and its tip must stay.
void DropInvalidTips() {
  // Say binder 7 loses its tips through RemoveAllTips, and a new tip of the same kind is made
  // before the scan. The lookup then finds the new tip, not the old one, so the old one leaves the
  // list and the index keeps the new one.
  std::erase_if(tips.all, [](const Ref<SceneTipBase>& tip) {
    if (tip->Valid()) return false;
    if (SceneTipsManager::FindSceneTip(tip->TipType(), tip->BinderUID()) == tip) {
      tips.byBinder[tip->BinderUID()].erase(tip->TipType());
    }
    return true;
  });
}

void ScanTips() {
  // The flag is cleared before the work, so a request raised meanwhile is kept for the next scan.
  // Invalid tips go first, so that none of them is placed again below.
  if (std::exchange(tips.isDataDirty, false)) DropInvalidTips();
  if (!std::exchange(tips.isPosDirty, false)) return;

  for (const Ref<SceneTipBase>& tip : tips.all) tip->setPosDirty();
}

void OnRefreshEvent(int, int64_t, IShareableData*) {
  SceneTipsManager::RefreshAllTip();
}

void OnMoveEvent(int dataId, int64_t, IShareableData*) {
  if (dataId == GameEvents::EVENT_WORLD_CAMERA_MOVE) {
    // The root moves first, so that the tips are placed against its new position.
    const Handle<Node> root = MapItemUtils::UIRoot();
    if (root) root->SetLocalPosition(MapUtils::MapWorldPos2UIPos({}, root->Parent().Get()));
  }
  // A story NPC's move waits for the next frame's scan; camera moves and scaling place the tips at
  // once.
  SceneTipsManager::SetPosDirty(/*rightNow=*/dataId != GameEvents::EVENT_STORY_NPC_MOVE);
}

}  // namespace

void SceneTipsManager::Init() {
  // Replaces the whole state without calling SetValid on tips still listed; ClearAllTips is what
  // does that.
  tips = {.isReady = true};

  DataDispatcher& dispatcher = TesselGame::GetDataDispatcher();
  dispatcher.RegisterDataListener(GameEvents::EVENT_EDIT_STATE_CHANGE, &OnRefreshEvent);
  dispatcher.RegisterDataListener(GameEvents::EVENT_CLICK_MAIN_UI_FUN, &OnRefreshEvent);
  dispatcher.RegisterDataListener(GameEvents::EVENT_STORY_NPC_MOVE, &OnMoveEvent);
  dispatcher.RegisterDataListener(GameEvents::EVENT_WORLD_CAMERA_MOVE, &OnMoveEvent);
  dispatcher.RegisterDataListener(GameEvents::EVENT_WORLD_CAMERA_SCALE, &OnMoveEvent);
}

void SceneTipsManager::DoFrameUpdate(int64_t /*time*/, int /*delta*/) {
  // The flags stay set through loading, so the waiting work is done in the first frame after it.
  if (ModuleConst::Isloading || !tips.isReady) return;

  if (GameWorld::GetIns().isDirty_UI()) tips.isPosDirty = true;
  ScanTips();
}

Ref<SceneTipBase> SceneTipsManager::RefreshTip(SceneTipType tipType, const Ref<ISceneTipBinder>& binder) {
  if (!binder || ModuleConst::Isloading) return nullptr;

  Ref<SceneTipBase> tip = FindSceneTip(tipType, binder->BinderUID());
  // Only a missing tip depends on the binder's wish here. An existing one is refreshed even when
  // unwanted, since RefreshUI is also what hides it.
  if (!tip && binder->GetTipShow(tipType)) tip = AddSceneTip(tipType, *binder);
  if (tip) tip->RefreshUI();
  return tip;
}

void SceneTipsManager::RefreshTipPos(SceneTipType tipType, const Ref<ISceneTipBinder>& binder) {
  if (!binder || ModuleConst::Isloading) return;
  if (const Ref<SceneTipBase> tip = FindSceneTip(tipType, binder->BinderUID())) tip->setPosDirty();
}

void SceneTipsManager::RefreshAllTip() {
  // Walks a copy, because RefreshUI consults the binder, and a tip added to the list meanwhile
  // would invalidate the iterators.
  for (const Ref<SceneTipBase>& tip : TipList(tips.all)) tip->RefreshUI();
}

void SceneTipsManager::ClearAndRefreshAllTip() {
  GameManager::GetUIDataModule().CurClickBuildingInfo = nullptr;
  RefreshAllTip();
}

// Can return an invalid tip between DelSceneTip and the next drop. Unlike operator[], find leaves
// no empty entry behind for an unknown id.
Ref<SceneTipBase> SceneTipsManager::FindSceneTip(SceneTipType tipType, int binderUid) {
  const auto ofBinder = tips.byBinder.find(binderUid);
  if (ofBinder == tips.byBinder.end()) return nullptr;

  const auto tip = ofBinder->second.find(tipType);
  return tip == ofBinder->second.end() ? nullptr : tip->second;
}

bool SceneTipsManager::FindSceneTipVisible(int binderUid, const std::vector<SceneTipType>& tipTypes) {
  return std::ranges::any_of(tipTypes, [binderUid](SceneTipType tipType) {
    const Ref<SceneTipBase> tip = FindSceneTip(tipType, binderUid);
    return tip && tip->Visable();
  });
}

TipList SceneTipsManager::GetTipListByType(SceneTipType tipType) {
  TipList found;
  for (const Ref<SceneTipBase>& tip : tips.all) {
    if (tip->TipType() == tipType) found.push_back(tip);
  }
  return found;
}

void SceneTipsManager::HideAllTipDataByType(SceneTipType tipType, int expID) {
  for (const Ref<SceneTipBase>& tip : GetTipListByType(tipType)) {
    if (tip->BinderUID() != expID) tip->DataHide();
  }
}

void SceneTipsManager::TryHideAllTips() {
  GameManager::GetUIDataModule().IgnoreSpriteList.clear();
  HideAllTipDataByType(SceneTipType::PhyItem);
  HideAllTipDataByType(SceneTipType::BombItem);
}

void SceneTipsManager::DelSceneTip(SceneTipType tipType, const Ref<ISceneTipBinder>& binder) {
  if (!binder) return;
  if (const Ref<SceneTipBase> tip = FindSceneTip(tipType, binder->BinderUID())) tip->SetValid(false);
}

void SceneTipsManager::RemoveAllTips(const Ref<ISceneTipBinder>& binder) {
  if (!binder) return;

  // The entry leaves the index before the tips are told, so a new item with the same id starts
  // afresh. The tips themselves stay in the list until DropInvalidTips.
  if (const auto entry = tips.byBinder.extract(binder->BinderUID())) {
    for (const auto& [tipType, tip] : entry.mapped()) tip->SetValid(false);
  }
}

void SceneTipsManager::ClearAllTips() {
  tips.byBinder.clear();
  for (const Ref<SceneTipBase>& tip : std::exchange(tips.all, {})) tip->SetValid(false);
}

void SceneTipsManager::SetPosDirty(bool rightNow) {
  tips.isPosDirty = true;
  // This scan runs even while loading, and also drops invalid tips if that flag is set.
  if (rightNow) ScanTips();
}

void SceneTipsManager::SetDataDirty() {
  tips.isDataDirty = true;
}

}  // namespace Tessel

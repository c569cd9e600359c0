/*
 * Runs story instructions that fade, switch, show, hide, replace or point out map objects. Scripts
 * name the objects, and the sprite is looked up when it is needed, so a missing one ends the
 * instruction or leaves it without effect. Work for the scene is handed over through shared UIData
 * fields, which must be filled before the event is broadcast. InsObjFind instead leaves flags
 * there and polls them in onFrame until they are cleared.
 */
#include "game/story/instructions/ObjectInstructions.h"

#include "engine/base/Text.h"
#include "game/behaviour/MapAIUtils.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MCellInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/story/player/OperaPlayer.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr char kModelStatePrefix[] = "res_";
constexpr std::pair<std::string_view, MapAIDirection> kStateFacings[] = {{"_r", MapAIDirection::RightDown},
                                                                         {"_l", MapAIDirection::LeftUp},
                                                                         {"_d", MapAIDirection::LeftDown},
                                                                         {"_u", MapAIDirection::RightUp}};

constexpr int kEndlessLightTime = (1 << 30) - 1;
// How long a tap may take to open the detail panel.
constexpr int kDetailPanelPatience = 15000;

void UpdateSpriteLightByCell(const MCellInfo& cell, std::vector<Ref<MSpriteInfo>>& objects) {
  for (int i = 0; i < cell.Count(); ++i) {
    const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(cell.Item(i));
    const MSpriteType type = sprite ? sprite->SpriteType() : MSpriteType::None;
    if (type == MSpriteType::MapRes || type == MSpriteType::Building) objects.push_back(sprite);
  }
}

// The resources and buildings around a point, which it turns into their successors. The area is a column short of a
// square; maps are drawn to it.
std::vector<Ref<MSpriteInfo>> UpdateLightProperty(const MLayerInfo& layer, const MFuncPoint& point) {
  if (!layer.isValidGrid(point.RowIndex(), point.ColIndex())) return {};

  std::vector<Ref<MSpriteInfo>> objects;
  // The cap bounds the loops. At row 5, column 5 with radius 2 they visit rows 3 to 7 and columns
  // 3 to 6, and a radius of 0 visits nothing. The null check skips positions that have no cell.
  const int radius = std::min(point.EffRadius, MMapInfo::kMaxLogicSide);
  for (int row = std::max(point.RowIndex() - radius, 0); row <= point.RowIndex() + radius; ++row) {
    for (int col = std::max(point.ColIndex() - radius, 0); col < point.ColIndex() + radius; ++col) {
      if (const Ref<MCellInfo> cell = layer.getCellInfo(row, col)) UpdateSpriteLightByCell(*cell, objects);
    }
  }
  return objects;
}

}  // namespace

void InsObjFade::DoSkip() {
  Complete();
  FadeOver(0);
}

void InsObjFade::FadeOver(int time) {
  const Ref<MSpriteInfo> sprite = FindSprite(NpcName);
  if (!sprite) return Complete();

  // The script counts milliseconds and the tween seconds, so 500 becomes 0.5. The start alpha is
  // the opposite of the end, so a fade-in starts from 0 whatever the sprite showed before. A skip
  // passes a time of 0.
  sprite->SetResTweenEffect(EffectType::Alpha, static_cast<float>(time) / 1000, _endAlpha, /*loop=*/1, 1 - _endAlpha);
}

void InsObjChangeState::initData(const IAttributes& attributes) {
  BasePlayInstruction::initData(attributes);
  // A name from the script wins over a number, and the number is then derived from the name. The
  // base class must have read the keys before this.
  if (NewState.empty()) NewState = MapHelper::BStateInt2String(_stateNumber);
  _stateNumber = MapHelper::BStateString2Int(NewState);
}

void InsObjChangeState::doPreparePlaying() {
  Complete();
  const Ref<MSpriteInfo> sprite = FindSprite(ObjectName);
  if (!sprite || NewState.empty()) return;

  sprite->SetBuildingState(sprite->Is3DModel() ? TurnModel(*sprite) : NewState, /*force=*/true);
  NotifyChanged(sprite->SpriteId());
  Broadcast(GameEvents::EVENT_STORY_STATE_CHANGE, sprite->SpriteId());
}

// A model has one clip where a flat figure has one for each facing.
std::string InsObjChangeState::TurnModel(MSpriteInfo& model) const {
  // A flat name such as "idle_r" becomes "res_idle" facing RightDown. A name that already starts
  // with "res_" stays whole and takes its facing from FaceDir. One without a known suffix stays
  // whole too, with the facing None. The suffixes differ, so no more than one can match.
  const bool isModelState = NewState.starts_with(kModelStatePrefix);
  std::string state = NewState;
  MapAIDirection facing = isModelState ? static_cast<MapAIDirection>(FaceDir) : MapAIDirection::None;
  for (const auto& [suffix, direction] : kStateFacings) {
    if (isModelState || !NewState.ends_with(suffix)) continue;

    facing = direction;
    state = kModelStatePrefix + NewState.substr(0, NewState.size() - suffix.size());
    Debug::Log("new st :" + state);
  }

  model.SetRotateIM(true);
  model.setRotateAngle(MapAIUtils::CompatibleUpDownAngle(facing));
  return state;
}

void InsVisibleChange::doPreparePlaying() {
  // Only reports here; the change itself comes with the frame or the skip.
  if (FindSprite(NpcName)) return Trace(StepState::Started);

  Trace(StepState::Failed, "没有找到角色 name=[" + NpcName + "]");
}

void InsVisibleChange::onFrame(int64_t /*time*/, int /*delta*/) {
  Apply();
  Trace(StepState::Finished);
}

void InsVisibleChange::Apply() {
  // Completed before the lookup, so a missing character cannot hold up the story.
  Complete();
  const Ref<MSpriteInfo> sprite = FindSprite(NpcName);
  if (!sprite) return;

  sprite->SetVisibleInStroy(Visible);
  NotifyChanged(sprite->SpriteId());
}

void InsObjChange::doPreparePlaying() {
  const Ref<MSpriteInfo> sprite = FindSprite(ObjectName);
  if (!sprite) return Fail("目标没有找到：" + ObjectName);
  // Both checks come before anything is changed, so after a failure the old object keeps its name.
  if (!MapObjectEx::GetMapBuildingsById(NewBuildId)) {
    return Fail(Format("物件转换失败，转换目标建筑表id【{0}】不存在", NewBuildId));
  }

  Complete();
  UIData().StoryDeleteInfo = sprite;
  UIData().StoryNewItemId = NewBuildId;
  // The old sprite gives up the name before the broadcast, so that OnCreateNewOne can pass it to
  // the successor.
  _player->UnregisterStoryNpc(ObjectName);

  // The scene answers during the broadcast, or not at all.
  const ShareableDataListener onCreated{this, &InsObjChange::OnCreateNewOne};
  DataDispatcher& dispatcher = TesselGame::GetDataDispatcher();
  dispatcher.RegisterDataListener(GameEvents::EVENT_OPERA_CHANGE_OBJECT_NEWBACK, onCreated);
  Broadcast(GameEvents::EVENT_OPERA_CHANGE_OBJECT);
  // Taken off again at once, so an answer to a later replacement cannot reach this instruction.
  dispatcher.UnregisterDataListener(GameEvents::EVENT_OPERA_CHANGE_OBJECT_NEWBACK, onCreated);
  Trace(StepState::Started);
}

void InsObjChange::OnCreateNewOne(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  if (const Ref<MSpriteInfo> created = UIData().GameCreateInfo) _player->RegisterSprite(ObjectName, *created);
}

void InsObjFind::doPreparePlaying() {
  const Ref<MSpriteInfo> sprite = FindSprite(ObjectName);
  if (!sprite) {
    StopWaiting();
    Complete();
    return Trace(StepState::Failed, "未找到find目标：name=[" + ObjectName + "]");
  }

  GetWayMoudule::Get().FindWays(
      {.type = WayType::Sprite, .dataId = sprite->SpriteId(), .moveCamera = false, .lightTime = kEndlessLightTime});

  // The mask would take the tap, also if it is only now being loaded.
  _closedMask = UICollection::GetIns().IsUIExist(UIPanel::StoryMask);
  if (_closedMask) ClosePanel(UIPanel::StoryMask);

  UIData().WaitForClick = true;
  UIData().WaitForShowUI = WaitUI;
  UIData().WaitForClickSpriteId = sprite->SpriteId();
  Trace(StepState::Started);
}

void InsObjFind::onFrame(int64_t time, int /*delta*/) {
  UIDataModule& ui = UIData();
  if (ui.WaitForClick) return;

  ui.WaitForClickSpriteId = 0;
  // The clock starts on the first frame that finds the tap done. If that is at 4000 and the panel
  // is not showing, the first frame past 19000 drops the flag, and a frame after that completes.
  // While the panel is shown, the limit is not applied.
  if (!_waitUIBeginTime) _waitUIBeginTime = time;

  if (!ui.WaitForShowUI) {
    Complete();
    if (_closedMask) OpenPanel(UIPanel::StoryMask);
    Trace(StepState::Finished);
  } else if (!UICollection::GetIns().IsUIShow(UIPanel::Important) && time - *_waitUIBeginTime > kDetailPanelPatience) {
    ui.WaitForShowUI = false;
  }
}

void InsObjFind::DoSkip() {
  Complete();
  StopWaiting();
  // Unlike the normal end, a skip does not bring the mask back.
  ClosePanel(UIPanel::Important);
  ClosePanel(UIPanel::StoryMask);
}

void InsObjFind::StopWaiting() {
  UIData().WaitForClickSpriteId = 0;
  UIData().WaitForClick = false;
  UIData().WaitForShowUI = false;
}

void InsChangePointTigger::doPreparePlaying() {
  Complete();
  const Ref<MFuncPoint> point = FindPoint(pointId);
  if (!point) return Debug::LogError(Format("当前使用的转换点：[{0}]不存在", pointId));

  // The list is lent for the broadcast only, so listeners must use or copy it before it is
  // cleared.
  UIData().BaoJiangList = UpdateLightProperty(*_map->getMainLayer(), *point);
  Broadcast(GameEvents::EVENT_OPERA_CHANGE_OBJECT_TIGGER);
  UIData().BaoJiangList.clear();
}

}  // namespace Tessel

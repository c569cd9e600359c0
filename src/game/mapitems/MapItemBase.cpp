/*
 * Ties a map sprite to its save record and gives subclasses the hooks for their own behaviour.
 * InitData must come before BindMsInfo, which writes to the record; after that, state is copied
 * from sprite to record or back, and Init hands over the scene. Removal has two stages:
 * setValid(false) marks the record and notifies the scene, while DisPose drops the listeners and
 * the sprite. Input is passed to a handler made on first use, and tips and saving read the same
 * record and sprite.
 */
#include "game/mapitems/MapItemBase.h"

#include "engine/scene/Node.h"
#include "game/debug/GMFuncClass.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ShareableData.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Mission.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipType.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

constexpr char kMissionTag = 'm';
constexpr char kLevelTag = 'c';
constexpr char kAutoCleanTag = 'd';

constexpr int kLevelNeededText = 1017;
constexpr int kCannotMoveText = 1035;
constexpr int kMissionFirstTitle = 1062;
constexpr int kMissionFirstText = 1063;
constexpr int kGoToMissionText = 1064;
constexpr int kMissionFirstSound = 10081;
constexpr char kMissionIcon[] = "UI/main/main_button_task";

}  // namespace

// The record is stored before the hook runs, so an override of OnInitData can already use _data.
void MapItemBase::InitData(Ref<MapItemDataBase> data) {
  _data = std::move(data);
  OnInitData();
}

void MapItemBase::BindMsInfo(Ref<MSpriteInfo> sprite) {
  _msInfo = std::move(sprite);
  _data->Init(_msInfo->SpriteId(), _msInfo->RowIndex(), _msInfo->ColIndex());
  OnBindMsInfo();
  // The tag as it stands at binding decides whether the item listens for missions; items without
  // the "d" rule stay out of that broadcast.
  if (AutoCleanMissionID() > 0)
    Listen(GameEvents::EVENT_MISSION_STATE_CHANGE, {this, &MapItemBase::OnMissionStateChange});
}

// The record stores both visibility flags inverted: 0 means visible and 1 hidden.
// ResetMsInfoByData reads them the same way, so the two must change together. Without a sprite the
// record keeps its last values, which lets a disposed item still be exported.
void MapItemBase::ResetDataByMsInfo() {
  if (!_msInfo) return;

  _data->SetVisableInStory(_msInfo->VisibleInStroy() ? 0 : 1);
  _data->SetSaveTag(_msInfo->Tag());
  _data->SetPropertyIndex(_msInfo->PropertyIndex());
  _data->SetVisable(_msInfo->Visible() ? 0 : 1);
  _data->SetRow(_msInfo->RowIndex());
  _data->SetCol(_msInfo->ColIndex());
  _data->SetBuildState(_msInfo->BuildingStateString());
  _data->SetRotateAngle(_msInfo->RotateAngle());
}

// The reverse of ResetDataByMsInfo, but selective: an empty saved tag or building state leaves the
// sprite's own in place, the look is taken only if the subclass allows it, and the angle only
// applies to 3D models. Needs a bound sprite.
void MapItemBase::ResetMsInfoByData() {
  _msInfo->SetVisibleInStroy(_data->VisableInStory() == 0);
  if (!_data->SaveTag().empty()) _msInfo->SetTag(_data->SaveTag());
  _msInfo->SetResAndIndex(_msInfo->ResId(), static_cast<int16_t>(_data->PropertyIndex()));
  _msInfo->SetVisible(_data->Visable() == 0);
  if (Import2MsInfoState() && !_data->BuildState().empty())
    _msInfo->SetBuildingState(_data->BuildState(), /*force=*/false);
  if (_msInfo->Is3DModel()) _msInfo->setRotateAngle(_data->RotateAngle());
  MapHelper::SwapSprite(_msInfo.Get(), _data->Row(), _data->Col());
}

void MapItemBase::Init(SceneInfo* scene) {
  _sceneInfo = scene;
  RefreshAnim();
  OnInit();
}

void MapItemBase::RegisterFogChangeHandler() {
  if (FogChangeNotify()) _msInfo->RegStateHandler({this, &MapItemBase::OnFogStageChange});
}

// Works in one direction only: true is ignored, and a second false returns early, so tips are
// removed and the scene is notified once. It writes to the record directly and not through
// SetState, so RefreshAnim does not run for an item on its way out.
void MapItemBase::setValid(bool valid) {
  if (valid || !Valid()) return;

  _data->SetState(MapItemState::Invild);
  SceneTipsManager::RemoveAllTips(this);
  if (_sceneInfo) _sceneInfo->notifyDataChanged();
}

void MapItemBase::DisPose() {
  // The list is emptied before the loop, so a second DisPose finds nothing left to unregister.
  for (const Subscription& subscription : std::exchange(_subscriptions, {})) {
    TesselGame::GetDataDispatcher().UnregisterDataListener(subscription.dataId, subscription.listener);
  }
  // Cleared before the hook, so OnDisPose overrides must not rely on the sprite. The record stays,
  // and ID and UniqueID keep working.
  _msInfo = nullptr;
  OnDisPose();
}

int MapItemBase::ID() const {
  if (_data) return _data->ID();

  Debug::LogError("获取ID时数据为NULL");
  return 0;
}

int MapItemBase::UniqueID() const {
  if (_data) return _data->UID();

  Debug::LogError("获取UniqueID时数据为NULL");
  return 0;
}

std::string MapItemBase::SaveKey() const {
  return MapItemDataBase::SaveKeyOf(MSpriteType::MapRes, UniqueID());
}

MapItemState MapItemBase::State() const {
  return _data->State();
}

// A queue or a timer may still hold a removed item; it must not bring it back.
bool MapItemBase::SetState(MapItemState state) {
  // The animation is refreshed only after the record has accepted the change.
  if (!Valid() || !_data->SetState(state)) return false;

  RefreshAnim();
  return true;
}

bool MapItemBase::IsNewAdd() const {
  return _data && _data->IsNewAdd();
}

int MapItemBase::Durability() const {
  return _data->Durability();
}

void MapItemBase::SetDurability(int durability) {
  _data->SetDurability(durability);
}

// The hook runs after the subtraction. By default an item whose durability has dropped below 1
// becomes invalid, so one left with 0 is removed and one left with 1 stays.
void MapItemBase::SubDurability(int amount) {
  _data->SubDurability(amount);
  OnDurabilityChange();
}

void MapItemBase::OnDurabilityChange() {
  if (Durability() < 1) setValid(false);
}

void MapItemBase::SetSaveTag(const std::string& tag) {
  _data->SetSaveTag(tag);
}

// Does something only when the item is idle, the sprite already has the idle look and that look
// has an animation of some length; other looks are not overridden.
void MapItemBase::RefreshAnim() {
  if (State() != MapItemState::Idle || !_msInfo) return;

  if (_msInfo->BuildingStateString() == BuildingLook::kIdle && _msInfo->GetAniLength(BuildingLook::kIdle) > 0) {
    _msInfo->SetBuildingState(BuildingLook::kIdle, /*force=*/false);
  }
}

int MapItemBase::OrginalRowIndex() const {
  return _data->OrginalRowIndex();
}

int MapItemBase::OrginalColIndex() const {
  return _data->OrginalColIndex();
}

int MapItemBase::RowSize() const {
  return _msInfo ? _msInfo->LogicRowSize() : 1;
}

int MapItemBase::ColSize() const {
  return _msInfo ? _msInfo->LogicColSize() : 1;
}

Vec3 MapItemBase::TopPos() const {
  return _msInfo ? _msInfo->GetMaxPos() : Vec3();
}

// The sprite's two extremes may come in either order, so the lower one is returned: with a top at
// y 2 and a minimum at y 5, the result is the top. TopPos is virtual, so an override shifts this
// point and MidPos as well.
Vec3 MapItemBase::BottomPos() const {
  if (!_msInfo) return {};

  const Vec3 top = TopPos();
  const Vec3 bottom = _msInfo->GetMinPos();
  return bottom.y > top.y ? top : bottom;
}

Vec3 MapItemBase::NiceMidPos() const {
  const Vec3 middle = MidPos();
  return {TopPos().x, middle.y, middle.z};
}

Vec3 MapItemBase::NamePos() const {
  const Handle<Node> display = _msInfo ? _msInfo->Display().GetNode() : nullptr;
  return display ? display->Position() : MidPos();
}

void MapItemBase::OtherBuildingPress(MapItemBase& other) {
  if (other.UniqueID() != UniqueID()) OnOtherBuildingPress(other);
}

// Splits at the semicolon and reads the second part: "c;7" gives "c" and "7", so the limit is 7.
// The mission tags have no separator and are read by MissionOfTag.
int MapItemBase::LevelLimit() const {
  if (!_msInfo || !_msInfo->Tag().starts_with(kLevelTag)) return 0;
  return ParseInt(ElementOr(Split(_msInfo->Tag(), ';'), 1));
}

int MapItemBase::BindMissionID() const {
  return MissionOfTag(kMissionTag);
}

int MapItemBase::AutoCleanMissionID() const {
  return MissionOfTag(kAutoCleanTag);
}

// Everything after the one-letter prefix is the number: for "d12" and prefix 'd', substr(1) leaves
// "12", so the mission is 12. Another prefix or a missing sprite gives 0.
int MapItemBase::MissionOfTag(char prefix) const {
  return _msInfo && _msInfo->Tag().starts_with(prefix) ? ParseInt(_msInfo->Tag().substr(1)) : 0;
}

// The event's arguments are ignored and the item's own mission is checked each time. The validity
// test matters because the listener stays registered until DisPose, so an item already removed can
// still be called.
void MapItemBase::OnMissionStateChange(int, int64_t, IShareableData*) {
  const int missionId = AutoCleanMissionID();
  if (missionId <= 0 || !Valid() || !GameManager::CheckMissionIsComplete(missionId)) return;

  // Runs while the item is still valid; setValid then takes away its tips and notifies the scene.
  MapItemHelper::AutoCleanItem(this);
  setValid(false);
}

// A mission rule takes precedence, and the level counts only where there is no mission. With
// neither, the limit is 0.
bool MapItemBase::CanOperate() const {
  const int missionId = BindMissionID();
  return missionId > 0 ? GameManager::CheckMissionIsOver(missionId) : GameManager::Level() >= LevelLimit();
}

void MapItemBase::ShowForbiddenHint() {
  if (GameManager::Level() < LevelLimit()) return ShowLevelHint(LevelLimit());
  ShowMissionHint();
}

void MapItemBase::ShowLevelHint(int level) {
  // The previous hint is passed in and replaced by the one returned, so the member always refers
  // to the latest hint.
  _commHintItemLogic =
      GameManager::ShowCommonHint(_commHintItemLogic, this, Localization::Get(kLevelNeededText, level));
}

void MapItemBase::ShowMissionHint() const {
  int steps = 0;
  // The mission found may be an earlier one that has to be done first, so both the name in the
  // text and the button use this result and not the tag's own number.
  const int missionId = GameManager::FindMissionOrPreMissionByID(BindMissionID(), 0, steps);

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->ok = Localization::Get(kGoToMissionText);
  box->title = Localization::Get(kMissionFirstTitle);
  box->content = Localization::Get(kMissionFirstText);
  if (const auto mission = StaticDataFactory::findMission(missionId)) {
    box->content += " \"" + Localization::Get(mission->getMissionName()) + '"';
  }
  box->icon = kMissionIcon;
  box->openUISoundID = kMissionFirstSound;
  // Captures only the mission id, by value, so the button still works if the item is gone by the
  // time it is pressed.
  box->okCallback = Action([missionId] { GameManager::OpenMissionUIByMissionID(missionId); });
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

std::string MapItemBase::CannotMoveHintText() const {
  return Localization::Get(kCannotMoveText);
}

Ref<IMapItemEvent> MapItemBase::_initEvent() {
  return MakeRef<MapItemBaseEvent>(*this);
}

// Created on first use and not in the constructor, where a virtual call would not reach a
// subclass's _initEvent.
IMapItemEvent& MapItemBase::Event() {
  if (!_event) _event = _initEvent();
  return *_event;
}

void MapItemBase::DoTouch() {
  Event().DoTouch();
}

void MapItemBase::DoSelect() {
  Event().DoSelect();
}

void MapItemBase::DoClick() {
  Event().DoClick();
}

bool MapItemBase::DoLongClick() {
  return Event().DoLongClick();
}

// The general obstacles come first: loading, no sprite, fog, a running guide that concerns another
// sprite, and the mode without UI. Only then does CheckTipShow decide by type, so an override of
// it need not repeat these tests.
bool MapItemBase::GetTipShow(SceneTipType tipType) {
  if (ModuleConst::Isloading || !_msInfo || _msInfo->IsInFog()) return false;

  const int spriteId = _msInfo->SpriteId();
  const bool isGuided = spriteId == NewHandManager::GuideSpriteID || spriteId == NewHandManager::GuideClickGuid;
  if (NewHandManager::IsGuilding() && !isGuided) return false;
  return !GMFuncClass::NoUIMode && CheckTipShow(tipType);
}

bool MapItemBase::CheckTipShow(SceneTipType tipType) {
  return tipType == SceneTipType::StoryPaoPao && _showPaoPao;
}

void MapItemBase::SetShowPaoPao(bool show) {
  _showPaoPao = show;
  RefreshPaoPaoUI();
}

void MapItemBase::RefreshPaoPaoUI() {
  RefreshTip(SceneTipType::StoryPaoPao);
}

void MapItemBase::RefreshTip(SceneTipType tipType) {
  SceneTipsManager::RefreshTip(tipType, this);
}

void MapItemBase::Listen(int dataId, ShareableDataListener listener) {
  TesselGame::GetDataDispatcher().RegisterDataListener(dataId, listener);
  // The listener is moved only after it has been registered. The kept copy is what DisPose needs
  // to unregister it.
  _subscriptions.push_back({dataId, std::move(listener)});
}

void MapItemBase::RefreshTipOn(std::initializer_list<int> dataIds, SceneTipType tipType) {
  for (const int dataId : dataIds) {
    Listen(dataId, {this, [this, tipType](int, int64_t, IShareableData*) { RefreshTip(tipType); }});
  }
}

std::string MapItemBase::ExportToJson(bool forceInvild) {
  const Ref<JsonExporter> writer = JsonExporter::NewExporter();
  writer->BeginObject();
  ExportToJson(*writer, forceInvild);
  writer->EndObject();
  return JsonExporter::PickUpAndReclaim(writer);
}

void MapItemBase::ExportToJson(JsonExporter& writer, bool forceInvild) {
  // Brings the record up to date with the sprite first; otherwise the export would hold the
  // position, look and tag of the last synchronisation.
  ResetDataByMsInfo();
  writer.ExportPrtyName(SaveKey());
  writer.BeginObject();
  _data->DoExporting(writer, forceInvild);
  writer.EndObject();
}

void MapItemBase::ExportToJsonByDur(JsonExporter& writer, int dur) {
  ResetDataByMsInfo();
  writer.ExportPrtyName(SaveKey());
  writer.BeginObject();
  _data->DoExportingByDur(writer, dur);
  writer.EndObject();
}

}  // namespace Tessel

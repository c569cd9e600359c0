/*
 * Chooses which map items the player controls and adds temporary story characters to the scene.
 * InitMainPlayer rebuilds _mainPlayers from the main-player buildings whose tags fit the saved
 * set, and CheckMainPlayer creates a default one if none fits. GetMainPlayer hands out the player
 * at _curMainPlayerIndex, which SwitchMainPlayer moves on. ChangeMainPlayer stores the new set in
 * _passData before it reruns InitMainPlayer, which reads it back from there. The buildings must
 * already be in the scene when InitMainPlayer runs, since it searches them.
 */
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Story.h"
#include "game/transactions/CommonHelper.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

constexpr int kDefaultPlayer = -1;

// Without a chosen set the tag must begin with "main". With one, the tag must occur in the joined
// text, so "main2" is picked by "main2npc1".
bool IsChosen(std::string_view tag, std::string_view chosenTags) {
  if (tag.empty()) return false;
  return chosenTags.empty() ? tag.starts_with("main") : Contains(chosenTags, tag);
}

// A player without a sprite does not count as hidden, so callers may use MsInfo() once this has
// returned true.
bool IsHidden(const MapItemMainPlayer& player) {
  return player.MsInfo() && !player.MsInfo()->Visible();
}

Ref<MFuncPoint> EnsureEntryPoint() {
  if (Ref<MFuncPoint> entry = GameWorld::GetIns().FindFuncPoint_Entry()) return entry;

  Debug::LogError("当前加载地图没有出生点！！！！");
  return GameWorld::GetIns().MapData()->addFuncPoint(0, 0, MFuncType::EntryPoint);
}

}  // namespace

Ref<MapItemMainPlayer> SceneInfo::GetMainPlayer(bool needCreate, bool needShow) {
  // During loading an empty list is answered with null instead of a newly created player.
  if (_mainPlayers.empty() && needCreate && !ModuleConst::Isloading) CheckMainPlayer(needShow);
  if (_mainPlayers.empty()) return nullptr;

  // InitMainPlayer can leave fewer players than before and does not touch the index, so it is
  // brought back into range here.
  if (!IsIndexOf(_mainPlayers, _curMainPlayerIndex)) _curMainPlayerIndex = 0;
  Ref<MapItemMainPlayer> player = _mainPlayers[_curMainPlayerIndex];
  if (needShow && IsHidden(*player)) player->MsInfo()->SetVisible(true);
  MapCommon::MarkMainPlayer(player->ID());
  return player;
}

void SceneInfo::CheckMainPlayer(bool needShow) {
  if (_mainPlayers.empty()) return CreateNewMainPlayer(kDefaultPlayer);

  for (int i = Count(_mainPlayers) - 1; i >= 0; --i) {
    const MapItemMainPlayer& player = *_mainPlayers[i];
    if (!IsHidden(player)) continue;

    if (needShow) player.MsInfo()->SetVisible(true);
    Debug::LogErrorFormat("主角是隐藏的！ID=={0}", player.ID());
  }
}

void SceneInfo::CreateNewMainPlayer(int mainPlayerID) {
  Debug::LogError("竟然没有主角！手动创建了主角！");

  const Ref<MFuncPoint> entry = EnsureEntryPoint();
  const int buildingId = mainPlayerID == kDefaultPlayer ? ModuleConst::MainPlayerID : mainPlayerID;
  const Ref<MSpriteInfo> sprite =
      GameWorld::GetIns().AddSprite(MSpriteType::Building, buildingId, entry->RowIndex(), entry->ColIndex());
  const auto player = AddMapBuilding(sprite).As<MapItemMainPlayer>();
  if (!player) return Debug::LogError("默认主角ID类型错误！！！！");

  // The tag is set on the sprite alone and not through ApplyTag, which would also make it the
  // item's save tag.
  sprite->SetTag(ModuleConst::TempMainPlayerTag);
  AdoptMainPlayer(player);
}

void SceneInfo::AdoptMainPlayer(const Ref<MapItemMainPlayer>& player) {
  _mainPlayers.push_back(player);
  player->MsInfo()->SetIsMainPlayer(true);
  player->MsInfo()->RefreshView();
}

void SceneInfo::SwitchMainPlayer() {
  // With three players, index 2 goes to 3 % 3 = 0; a lone player keeps its index.
  if (Count(_mainPlayers) > 1) _curMainPlayerIndex = (_curMainPlayerIndex + 1) % Count(_mainPlayers);
}

void SceneInfo::InitMainPlayer() {
  _mainPlayers.clear();

  const std::string chosenTags = CurrentMainPlayerSet();
  for (const Ref<MapItemFunc>& item : FindBuildingByType(MapBuildingType::MainPlayer)) {
    const auto player = item.As<MapItemMainPlayer>();
    if (player && player->MsInfo() && IsChosen(player->MsInfo()->Tag(), chosenTags)) AdoptMainPlayer(player);
  }

  CheckMainPlayer(/*needShow=*/false);
  GameWorld::GetIns().FocusAtScene();
}

// The story's row holds over the saved text, which follows it when the table changes.
std::string SceneInfo::CurrentMainPlayerSet() {
  // An empty result makes IsChosen fall back to the "main" tags. A missing story or an empty row
  // has the same effect, even when text is saved.
  if (_passData->MainPlayerStr().empty()) return {};

  const Ref<Story> story = StaticDataFactory::findStory(_passData->ChangePlayerStoryID());
  if (!story || story->getMainplayerChange().empty()) return {};

  std::string tags = Join(story->getMainplayerChange(), "");
  if (tags != _passData->MainPlayerStr()) {
    _passData->SetMainPlayerStr(tags);
    CommonHelper::SavePassData(SceneId());
  }
  return tags;
}

void SceneInfo::ChangeMainPlayer(const std::string& mainPlayerStr, int storyID) {
  _passData->SetMainPlayerStr(mainPlayerStr);
  _passData->SetChangePlayerStoryID(storyID);
  CommonHelper::SavePassData(SceneId());
  InitMainPlayer();
}

void SceneInfo::ClearAllMainPlayerActions() {
  // The loop walks a copy, so the list may change while actions are being cleared.
  for (const Ref<MapItemMainPlayer>& player : std::vector(_mainPlayers)) player->ClearActions();
}

Ref<MapItemMainPlayer> SceneInfo::FindNPCByTag(std::string_view tag) const {
  for (const Ref<MapItemFunc>& item : FindBuildingByType(MapBuildingType::NPC)) {
    auto npc = item.As<MapItemMainPlayer>();
    if (npc && npc->MsInfo() && npc->MsInfo()->Tag() == tag) return npc;
  }
  return nullptr;
}

void SceneInfo::AddStoryNpc(const Ref<MSpriteInfo>& msInfo) {
  if (!msInfo) return Debug::LogError("创建剧情NPC ，MSpriteInfo == NULL");

  const Ref<MapItemFunc> npc = AddMapBuilding(msInfo);
  if (!npc) return;

  // The story mark makes ScanItem leave the sprite on the map when the item is dropped.
  npc->SetIsStoryItem(true);
  _storyNpcList.push_back(npc);
}

void SceneInfo::RemoveAllStoryNpc() {
  // The list is emptied before the first item is disposed of. The items stay in the building list,
  // marked invalid, until a scan takes them out.
  for (const Ref<MapItemBase>& npc : std::exchange(_storyNpcList, {})) {
    npc->setValid(false);
    npc->DisPose();
  }
}

}  // namespace Tessel

#pragma once

#include <string>
#include <vector>

#include "engine/base/Collections.h"
#include "game/Prelude.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/placement/BuildPlaceSource.h"

namespace engine {
class Node;
}

namespace Tessel {

class BaseMissionInfo;
class BasePlayInstruction;
class BuffInfo;
class MailItemLogic;
class MapBuilding;
class MapItemBuilding;
class MapItemFunc;
class MapItemResource;
class MapShopManInfo;
class MarketInfo;
class MessageBoxInfo;
class MSpriteInfo;
class PassportInfo;
class PlayerOrder;
class Recipe;
class RecipePlus;
class SuperItem;

// The plain fields of `UIDataModule`. Each is written by one part of the game just before it opens a panel or sends an
// event, and read by another. Positions are world positions of the UI.
struct UIBlackboard {
  // Loading screens.
  bool DarkPanelReady = false;
  bool EnterGamePanelReady = false;
  bool EnterGamePanelClose = false;
  bool IsFirstLoading = true;
  bool IsFirstEnterMap = true;

  // Market.
  int LastMarketIndex = 1;
  int JumpMarketID = 0;
  bool IsMarketInAnim = false;
  bool IsMarketOutAnim = false;

  // Crops.
  MapItemState CurCropState = MapItemState::Idle;
  bool IsSelectCropOutAnim = false;
  bool RefreshCropUI = false;
  Ref<RecipePlus> CropDetailData;
  int NeedGuidePlantID = 0;
  std::string PlantGuideImgPath;

  // Placing buildings.
  BuildPlaceSource CurBuildPlaceSource = BuildPlaceSource::BuildingPress;
  int BuildGiftIndex = 0;
  Ref<MarketInfo> CurDragMarketInfo;
  Ref<MapItemBuilding> CurShortPressBuildingInfo;
  Ref<MapItemBuilding> CurDragBuildingInfo;
  Ref<MapItemResource> CurPressResourceInfo;
  Ref<MapItemFunc> CurClickBuildingInfo;
  Ref<MapBuilding> DragBomb;

  // Map tips. Clicking a listed sprite again leaves the open tips as they are.
  std::vector<int> IgnoreSpriteList;
  Ref<MapItemBuilding> ArrowBuildingInfo;
  // What the UI had under the last press.
  std::vector<Handle<Node>> RaycastResultList;

  // Message box and common tip.
  Ref<MessageBoxInfo> CurMessageBoxInfo;
  bool CommonTipShowLock = false;
  std::string CommonTipTitleStr;
  std::string CommonTipDescStr;
  std::string CommonTipLockStr;
  Vec3 CommonTipPos;
  int CommonTipShowTime = 0;
  Handle<Node> OpenCommonTipsObj;

  // Bag and item tip.
  int CurItem = 0;
  int CurItemIndex = 0;
  Vec3 CurItemPosition;
  Vec2 CurItemSize;
  uint8_t CurBagType = 1;
  int SelectItemIdx = 1;
  int ItemDetailID = 0;
  bool IsPassport = false;

  // Where flights start.
  Vec3 ItemFlyStartPos;
  Vec3 MarketFlyStartPos;
  Vec3 GoldFlyStartPos;
  Vec3 DiamondFlyStartPos;
  Vec3 ExpFlyStartPos;
  Vec3 PhyFlyStartPos;
  Vec3 DynamitFlyStartPos;
  Vec3 ProduceFlyTarget;
  Vec3 RewardFlyStartPos;
  bool ItemFlyRandom = false;
  bool RewardFlyUseStartPos = false;
  bool NotResetDropCircleWeight = false;

  // Where they end: published by the HUD.
  Vec3 BagPos;
  Vec3 MarketPos;
  Vec3 GoldPos;
  Vec3 DiamondPos;
  Vec3 ExpPos;
  Vec3 PhyPos;
  Vec3 BoomPos;
  Vec3 MissionPos;
  Vec3 AnimalHomePos;
  Vec3 SwitchMapPos;
  Vec3 CanyPos;
  Handle<Node> MarketBtnObj;
  Handle<Node> MissionBtnObj;
  Handle<Node> SwitchMapBtnObj;

  // The HUD's own state.
  bool HideStatus = false;         // Buildings are drawn half transparent.
  bool SettingFoldStatus = false;  // The settings bar is wide.
  bool NeedPopOnlineGift = false;
  bool UpDateItemAdd = false;
  bool ForceResetDefaultMission = false;
  // These two hold only while a flight's arrival is broadcast.
  bool OnlyShowAdd = false;
  int AddCnt = 0;

  // The last change, for the listeners of its event.
  int UpdateItemID = 0;
  int UpdateItemCnt = 0;
  std::string UpdateItemSource;
  bool IsGainItem = true;
  int BuyBuildingID = 0;
  int RepaireBuildingID = 0;
  int ClearResourceSubType = 0;
  std::string ClearResourceTag;
  int ClearBoxSubType = 0;
  int ProduceID = 0;
  int StartPlantID = 0;
  int ReceiveCollections = 0;
  int ClickMissionPaoPaoID = 0;
  int HuntingResID = 0;
  int UnlockMapPoint = 0;

  // Mission panel.
  Ref<BaseMissionInfo> CurMissionInfo;
  Ref<BaseMissionInfo> FocusMission;

  // Production and exchange.
  bool IsShowProduceEndAnim = false;
  std::string ProduceNewHandImg;
  int ExchangeFlyDownIndex = 0;
  int ExchangeFlyUpIndex = 0;
  int ExchangeFlyOldValue = 0;
  int ExchangeFlyNewValue = 0;
  int ExchangeFlyNextIndex = 0;
  int ExchangeFlyNextOldValue = 0;
  int ExchangeFlyNextNewValue = 0;
  bool IsInExchangeAnim = false;
  std::string ExchangeFirstIcon;

  // Story: dialogue.
  Ref<BasePlayInstruction> currInstruction;
  bool WaitingChoose = false;
  int ChooseIndex = -1;
  bool ShowConversation = false;
  bool ShowAVGConversation = false;
  int StartAVGConversationID = 0;
  bool NoMask = false;
  bool ContinueUI = false;
  bool NoAnimMask = false;
  bool NoFadeInAnim = false;
  bool NoFadeOutAnim = false;
  std::string TalkPaoPaoTag;
  Handle<Node> PaoPaoRoot;
  std::string BubbleIcon;
  std::string BubbleTag;

  // Story: hints, pictures, texts and movies.
  std::string MistIcon;
  Vec3 MistPos;  // In the map's world units.
  int MistLastTime = 0;
  std::string ShowPicIcon;
  bool HideClose = false;
  Vec2 PicOffset;
  int picTextId = 0;
  bool ShowScreenText = false;
  int ScreenTextId = 0;
  int ScreenNextTime = 0;
  std::string screenMovie;
  bool playingMovie = false;

  // Story: map objects.
  Ref<MSpriteInfo> StoryLoadObject;
  Ref<MSpriteInfo> StoryDeleteInfo;
  Ref<MSpriteInfo> GameCreateInfo;
  int StoryNewItemId = 0;
  bool AutoDelStoryObject = true;
  std::vector<Ref<MSpriteInfo>> BaoJiangList;
  int WaitForClickSpriteId = 0;
  bool WaitForClick = false;
  bool WaitForShowUI = false;

  // Orders and the shop keeper.
  Ref<PlayerOrder> SelectedOrder;
  Ref<MapShopManInfo> CurShopManItem;
  int CurClickShipOrderCol = -1;
  int CurClickShipOrderRow = -1;
  Vec3 ClickShipItemPos;

  // Rewards.
  std::vector<Ref<SuperItem>> MissionRewards;
  std::vector<Ref<SuperItem>> BaseRewards;
  std::vector<Ref<SuperItem>> SpecialRewards;
  std::string RewardFrom;

  // Material tip.
  int MaterialBuildingId = 0;
  int MaterialMissionId = 0;
  int MaterialSceneId = 0;
  Vec3 MaterialTipPos;

  // Collections.
  int FocusCollection = 0;
  Ref<Recipe> CurShowCollectionsNotice;

  // Buffs and season passes.
  Ref<BuffInfo> ClickBuffInfo;
  bool FirstGetBUFF = true;
  Ref<PassportInfo> ClickPassportInfo;
  int CurPassportID = 1;
  std::string PassportIcon;
  OrderedMap<int, Vec3> PassportPosDic;

  // What the unlock panel announces: a function, or with `IsPassportOpen` a season pass.
  int FunctionOpenID = 0;
  bool IsPassportOpen = false;

  // Tutorial.
  Vec3 SickleImgPos;
  Vec3 FirstCropPos;
  Vec3 ProduceNewHandPos1;
  Vec3 ProduceNewHandPos2;
  bool HasPhyGuide = false;
  int BombGuideBomb = 0;

  // The net hint box; ShowNetHint fills them.
  int NetHintContentID = 0;
  Action NetHintOkCallback;
  Action NetHintCancelCallback;
  int64_t hintErrorCode = 0;
  std::string hintErrorStr;
  std::string hintOkStr;
  std::string hintCancelStr;
  // Empty gives the general title.
  std::string hintTitleStr;
  bool NetHintShowIcon = true;

  // The map editor's selection.
  bool MapSelecting = false;
  std::vector<Ref<MSpriteInfo>> CurrSelectMapObjItems;
  int MoveIndex = 0;

  uint8_t CurResourceShopType = 0;
  std::string currNoticeId;
  Handle<MailItemLogic> CurrReadMail;
  bool IsChangingAccount = false;
  int CurShowItemChangeActivityID = 0;
  std::vector<std::string> GMLog;
};

}  // namespace Tessel

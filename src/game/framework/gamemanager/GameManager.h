#pragma once

#include "game/Prelude.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/functions/FunctionType.h"
#include "game/inventory/items/ItemTypes.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tessel {

class ActivityModule;
class BagModule;
class BankModule;
class BuffModule;
class CandyModule;
class CollectionsModule;
class DiscountModule;
class DiscountProModule;
class FunctionOpenModule;
class HuntingModule;
class MarketModule;
class MissionModule;
class OnlineAwardModule;
class OrderModule;
class PartnerModule;
class PassportModule;
class PlayerModule;
class RoleModule;
class SceneModule;
class ShipOrderModule;
class SignInModule;
class SurveyModule;
class UIDataModule;

class ActivityInfo;
class CommonHintItemLogic;
class FrameEffectItemLogic;
class ItemDetail;
class MapItemBase;
class MessageBoxInfo;
class MSpriteInfo;
class Sound;
class SoundInfo;
class SuperItem;
enum class BankType;
enum class UIPanel;

// The shortcuts through which every feature reaches the others: modules, items and currencies, message boxes, sounds,
// flying items and analytics. Each group below has a source file of its own.
class GameManager {
 public:
  // Life cycle, in the order of the calls.

  // Finds the modules, once they have all run InitData.
  static void Init();
  // Builds the sheets' indexes, on which every module's OnStaticInit may rely.
  static void InitStaticData();
  static void ImportData(const std::string& serverSaveJson);
  static void AfterServerDataLoaded();
  static void ClearAllData();

  // True from the first import of a save to the end of the run.
  static inline bool HasLoadedData = false;
  // VirtualTime::CurTime at the last boot or login step that analytics has timed.
  static inline int64_t Bi_DurationStamp = 0;

  // Modules. Each throws before Init; FindModule reaches the others.

  static UIDataModule& GetUIDataModule();
  static PlayerModule& GetPlayerModule();
  static RoleModule& GetRoleModule();
  static BagModule& GetBagModule();
  static MarketModule& GetMarketModule();
  static SceneModule& GetSceneModule();
  static MissionModule& GetMissionModule();
  static OrderModule& GetOrderModule();
  static CollectionsModule& GetCollectionsModule();
  static SignInModule& GetSignInModule();
  static OnlineAwardModule& GetOnlineAwardModule();
  static HuntingModule& GetHuntingModule();
  static BankModule& GetBankModule();
  static BuffModule& GetBuffModule();
  static FunctionOpenModule& GetFunctionOpenModule();
  static PartnerModule& GetPartnerModule();
  static ShipOrderModule& GetShipOrderModule();
  static CandyModule& GetCandyModule();
  static SurveyModule& GetSurveyModule();
  static DiscountModule& GetDiscountModule();
  static PassportModule& GetPassportModule();
  static DiscountProModule& GetDiscountProModule();
  static ActivityModule& GetActivityModule();

  // Session, time and progress.

  static bool HasLogin();
  static std::string UID();
  static std::string SessionID();
  // Unix seconds; the device's own until login.
  static int64_t ServerTime();
  static std::string ServerTimeStr();
  static std::string RegTimeStr();
  // 1 on the day of the registration.
  static int GetLoginDaySinceReg();
  // Whether the stamp lies in the server's current UTC day.
  static bool isSameDay(int64_t timeStampSecond);
  static int Level();
  static int LastMissionID();
  static int LastCompleteMissionID();
  static int LastOpenSceneID();
  static int CurSceneID();
  // The map type of the current scene's row; that of the main scene while there is none.
  static int CurSceneType();
  static Ref<ActivityInfo> GetActivityInfoByMapID(int mapID);

  // Items, currencies and buffs. A `source` is the reason that analytics records for the change.

  static bool IsMoney(int id);
  // What an id is and which bag holds it; a use item becomes its outcome. Give the record back with ItemDetail::Recyle.
  static Ref<ItemDetail> GetItemDetail(int id, int cnt);
  static int GetItemCnt(int id);
  // These two change the local state only; transactions call them and tell the server.
  static void AddItem(int id, int cnt, const std::string& source, bool showAnim = false,
                      ItemFlyType animType = ItemFlyType::Drop);
  // False when there is too little. A lack of gold or diamonds also opens the offer to buy them.
  static bool UseItem(int id, int cnt, const std::string& source, int productid = 0);
  static void AddBuff(int id, bool noPop);
  static void AddDurability(int value);
  static void SubDurability(int value);
  // The strength that one point of durability costs under the active buffs, and the durability that `phy` pays for.
  static float GetPhyPer();
  static int GetCanCleanDur(int phy);

  // These take any item id.
  static std::string GetMoneyName(int moneyType);
  static std::string GetMoneyIconStr(int moneyType);
  static void SetMoneyIcon(int moneyType, Image* img, bool nativeSize);

  // Offers the gold that is missing of `needGold` for diamonds.
  static void ShowBuyGold(int needGold, const std::string& source);
  static void ShowBuyCoin();
  static void ShowBuyDiamond(bool isClick);
  static void ShowBank(BankType bankType);

  // Message boxes, hints and panels. Boxes wait their turn in the popup queue unless noted.

  // Opens at once without popTask.
  static void ShowMessageBox(const Ref<MessageBoxInfo>& mesBoxInfo, bool popTask);
  static void ShowMessageBox(const std::string& content, const std::string& title, const std::string& icon,
                             Action okCallback);
  // Opens at once, in the second box panel.
  static void ShowMessageBox2(const Ref<MessageBoxInfo>& mesBoxInfo);
  static void ShowFunCloseBox();
  static void ShowDiamondBuyItem(const std::vector<Ref<SuperItem>>& items, int diamondCnt,
                                 const std::vector<UIPanel>& closeUIs, Action callback, Action closeCallback);
  // The box keeps asking `consumeCntFunc` for the price while it is open.
  static void ShowSpeedUpMessageBox(Callback<int()> consumeCntFunc, Action consumeCallback);

  // A hint that is still floating ignores the next. Without a font size, the text has the size that the theme gives
  // hints.
  static void ShowHint(const std::string& txt, std::optional<int> fontSize = std::nullopt);
  // The caller keeps the item that these return and passes it in again; the first time it passes null.
  static Handle<CommonHintItemLogic> ShowCommonHint(Handle<CommonHintItemLogic> logic, Node* parent, Vec3 localPos,
                                                    const std::string& txt, std::optional<int> fontSize = std::nullopt);
  static Handle<CommonHintItemLogic> ShowCommonHint(Handle<CommonHintItemLogic> logic, const Ref<MapItemBase>& follower,
                                                    const std::string& txt, std::optional<int> fontSize = std::nullopt);
  static void ShowCommonTip(const std::string& title, const std::string& desc, Vec3 pos, int showTime, bool showLock,
                            const std::string& lockDesc);
  // Closes the common tip.
  static void HideCommonHint();

  static void ClearAllMainUIState();
  // Does nothing outside the main scene.
  static void OpenMarketUI();
  static void OpenResShopPanel(uint8_t shopType, std::string_view from);
  static void OpenMissionUIByMissionID(int missionID);

  // Sounds and music. Each is null when nothing plays; music plays only once its function is open.

  static Ref<SoundInfo> PlaySoundByEnum(SoundID id, Node* parent = nullptr);
  static Ref<SoundInfo> PlaySoundByID(int id, Node* parent = nullptr);
  static Ref<SoundInfo> PlaySoundByName(const std::string& name, Node* parent = nullptr);
  static Ref<SoundInfo> PlaySoundBySoundData(const Ref<Sound>& sound, Node* parent = nullptr);
  static Ref<SoundInfo> PlayMusicByEnum(SoundID id, Node* parent = nullptr);
  static Ref<SoundInfo> PlayMusicById(int id, Node* parent = nullptr);
  // Loops a clip that needs no Sound row.
  static Ref<SoundInfo> PlayMusicByName(const std::string& name, Node* parent = nullptr);
  // 1 mutes the music.
  static void InitRoleMusicState(int value);

  // Flying items, effects and sprites. A flight ends at the item's counter on the HUD.

  static void ShowDropFlyItem(int id, int cnt);
  static void ShowNormalFlyItem(int id, const std::string& showText = {});
  static void ShowUpFlyItem(int id, const std::string& showText = {});
  // `startPos` is local to the fly layer.
  static void ShowUpFlyItem(int id, Vec3 startPos, const std::string& showText = {});
  static void ShowCommonDownMaterial(Node* parent, Vec3 localPos, const std::string& icon);
  static void ShowCommonConsume(Node* parent, Vec3 localPos, const std::string& txt, const std::string& icon);

  // Shows the template at `path` for two seconds.
  static void ShowEffect(const std::string& path, Node* parent, Vec3 pos);
  static void ShowEffectByMapPos(const std::string& path, Vec3 pos);
  static void ShowEffectByUIPos(const std::string& path, Node* parent, Vec3 pos);
  static void ShowFrameEffect(int id, Vec3 pos, float xOffset, float yOffset, bool reverse, float factor);
  static Handle<FrameEffectItemLogic> ShowFrameUIEffect(int id, Node* parent, bool recyle);

  static void SetUISprite(const std::string& path, Image* img, bool nativeSize = false);
  // Always null: sprites load asynchronously, through SetUISprite.
  static Ref<Sprite> GetUISprite(const std::string& path);

  // Missions, functions and analytics.

  // Each also holds for a mission that is over: the player has it, has met its conditions, has claimed its reward.
  static bool CheckHasMission(int missionID);
  static bool CheckMissionIsComplete(int missionID);
  static bool CheckMissionIsOver(int missionID);
  // Walks back along the predecessors to the mission that the player can have now, adding it if it is due.
  // `findLevel` grows by the steps taken.
  static int FindMissionOrPreMissionByID(int missionID, int nextMissionID, int& findLevel);
  // Whether the mission or the level that the sprite's tag asks for has been reached.
  static bool CanMsInfoOperate(const MSpriteInfo* msInfo);
  static int GetBuildingCntBySourceID(int id);

  // Opens the function now if its condition has come true.
  static bool GetFunctionOpen(FunctionType fType);
  static void SetFunctionOpen(FunctionType fType);

  // Sends an analytics event with the pairs whose key is not empty. `source` is a note for the reader and is not sent.
  static void TraceLog(const std::string& bievent, const std::string& bikey1 = {}, const std::string& value1 = {},
                       const std::string& bikey2 = {}, int value2 = 0, const std::string& bikey3 = {}, int value3 = 0,
                       std::string_view source = {}, bool needmapinfo = true);
  // The player's summary for the survey service, as JSON.
  static std::string RoleSurvyeInfo();

  // For the developer panel.

  static void FullPhy();
  static void ClearPhy();
  static void AddGMLog(std::string log);
  static void AddBoxToMap();
};

}  // namespace Tessel

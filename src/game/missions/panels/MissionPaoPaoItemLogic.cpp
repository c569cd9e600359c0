/*
 * Handles a tap on the mission bubble over a character. The bubble learns its character through
 * RefreshUI, and a tap reads the talk id from the character's tag, looks up the matching talk
 * action and announces the click if that action is still open.
 */
#include "engine/scene/RectTransform.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionModule.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/GameWorld.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {
namespace {

// A talking character's tag is this many characters and then the id that missions know it by.
constexpr size_t kTalkTagPrefix = 4;

// The bubble over a character whom a mission asks the player to talk to.
class MissionPaoPaoItemLogic : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return Root(); }
  Handle<Node> TipAnimTran() const override { return &_backImg->GetNode(); }
  Handle<RectTransform> TipPosTran() const override { return _backImg; }
  // A binder of another type leaves _mb null, which OnBtnClick checks for.
  void RefreshUI(ISceneTipBinder& binder) override { _mb = dynamic_cast<MapItemMainPlayer*>(&binder); }

 private:
  void OnInit() override {
    Bind(_backImg, "BackImg");
    BindButton("BackImg", {this, &MissionPaoPaoItemLogic::OnBtnClick});
  }

  void OnBtnClick() {
    if (!_mb) return Debug::LogError("点击的npc==null");

    // Local references keep the rest of the handler on the same character, even if a listener to
    // the broadcast binds the bubble anew.
    const Ref<MapItemMainPlayer> character = _mb;
    const Ref<MSpriteInfo> sprite = character->MsInfo();
    const std::string& tag = sprite->Tag();
    if (tag.empty()) return;

    // The tag "npc_12" gives 12; a tag of four characters or fewer gives 0.
    const int talkId = tag.size() > kTalkTagPrefix ? ParseInt(tag.substr(kTalkTagPrefix)) : 0;
    const auto talk = GameManager::GetMissionModule().FindMissionActionByActionAndPara(MissionActionType::Talk, talkId);
    if (talk && !talk->IsComplete()) {
      // Stored before the broadcast, because the event itself carries no id.
      GameManager::GetUIDataModule().ClickMissionPaoPaoID = talkId;
      TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_CLICK_MISSION_PAOPAO);
      character->RefreshMissionPaoPaoUI();
    }
    // Reached even when the talk is complete or was not found; only an empty tag skips it.
    GameWorld::GetIns().Map()->HideOnePoint(PointType::OnlyLight, sprite.Get());
  }

  Handle<RectTransform> _backImg;
  Handle<MapItemMainPlayer> _mb;
};

const ItemRegistration<MissionPaoPaoItemLogic> kRegistration(UIItem::MissionPaoPaoItem);

}  // namespace
}  // namespace Tessel

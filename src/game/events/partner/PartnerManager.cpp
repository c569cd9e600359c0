/*
 * Moves the companions through their states and keeps the scene, the cards, the HUD button and the
 * save in step. InitPartner places the animals after a map load and starts a repeating check,
 * which unlocks companions and offers invitations. The player's choices arrive as calls that save
 * through Save and then act on the animal. Info() holds the shared state: currentVO is the
 * companion being saved, followVO the one whose skill is fed and used, and comingVO the one being
 * announced. Status has to be set before Save, which stores what it finds.
 */
#include "game/events/partner/PartnerManager.h"

#include "game/events/partner/PartnerItemLogic.h"
#include "game/events/partner/PartnerModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/functions/FunctionType.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/Localization.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr float kCheckSeconds = 3;
constexpr int kBoxTitleText = 1134;
constexpr int kArrivedText = 1258;
constexpr int kUnlockedText = 1271;
constexpr int kCanInviteText = 1272;

void Trace(const char* event, const PartnerItemVO& vo) {
  BI::Instance().TraceEvent(event, {{BIKey::kCompanionId, vo.id}});
}

}  // namespace

PartnerInfo& PartnerManager::Info() {
  return GameManager::GetPartnerModule().Info();
}

void PartnerManager::InitPartner() {
  if (!GameManager::GetFunctionOpen(FunctionType::Partner)) return;

  InitPartnerToScene();
  StartCheckTimer();
}

void PartnerManager::StartCheckTimer() {
  // Removing the old timer first keeps a single check running when InitPartner is called for
  // another map.
  RemoveCheckTimer();
  _partnerCheckTimer = XTime::Instance()->AddTimer(kCheckSeconds, {this, &PartnerManager::UnlockDetection});
}

void PartnerManager::RemoveCheckTimer() {
  XTime::Instance()->RemoveTimer(_partnerCheckTimer);
}

void PartnerManager::InitPartnerToScene() {
  const bool isMainScene = GameManager::GetSceneModule().CurSceneInfo()->IsMainScene();
  for (const auto& [id, vo] : Info().RuntimeItemDict) {
    // The follower is handled first because it appears in any scene; this also sets followVO again
    // after a load. In the main scene only companions resting at home are placed, and those yet to
    // arrive get no animal.
    if (vo->status == PartnerStatus::ShowRest) {
      FollowHandler(*vo, /*delay=*/true);
    } else if (!isMainScene) {
      vo->HideAnimal();
    } else if (vo->status == PartnerStatus::ShowFollow) {
      vo->StayHome();
    }
    // Comes after the placing, since the bubble is shown only on an animal that is already in the
    // scene.
    vo->CheckShowTips();
  }
}

void PartnerManager::Stop() {
  _entranceBtnVisible = false;
  _commingTipsId = 0;
  // Without the timer service there is nothing left to cancel, and the calls below would go
  // through a null pointer.
  if (!XTime::Instance()) return;

  RemoveCheckTimer();
  for (const auto& [id, item] : _itemDict) {
    if (item) item->RemoveInviteTimer();
  }
}

void PartnerManager::Reset() {
  for (const auto& [id, vo] : Info().RuntimeItemDict) {
    // Saved one by one, because a save covers only the companion in currentVO.
    vo->Reset();
    Save(*vo);
  }
}

void PartnerManager::Save(PartnerItemVO& vo, const Ref<SuperItem>& addItem, const Ref<SuperItem>& subItem) {
  // Must precede the call below: PartnerModule takes both the key and the content of the saved
  // block from currentVO. Items gained or spent go with the same call.
  Info().currentVO = &vo;
  MapItemHelper::Partner(addItem, subItem);
}

Ref<PartnerItemVO> PartnerManager::GetPartnerVO(int id) const {
  return ValueOr(Info().RuntimeItemDict, id);
}

// The order of RuntimeItemDict decides between several matches. As 0 means none, no companion may
// have the id 0.
int PartnerManager::FirstIn(PartnerStatus status) {
  for (const auto& [id, vo] : Info().RuntimeItemDict) {
    if (vo->status == status) return id;
  }
  return 0;
}

int PartnerManager::GetFirstCanInvitePartner() const {
  return FirstIn(PartnerStatus::ShowInvite);
}

int PartnerManager::GetFirstCanFollowPartner() const {
  return FirstIn(PartnerStatus::ShowFollow);
}

void PartnerManager::UnlockDetection() {
  // Loops over a copy, so that the saving and broadcasting below cannot disturb the iteration if
  // they lead to a change in the dictionary.
  const auto companions = Info().RuntimeItemDict;
  for (const auto& [id, vo] : companions) {
    // A companion advances one step in a pass. If its items are already there when it unlocks, it
    // gets the unlock bar now and the invite button in the next pass.
    if (vo->IsLocked() && GameManager::CheckMissionIsComplete(vo->unlockTaskId)) {
      vo->needAnim = true;
      // Set before the update below, which saves the status and picks the announcement by it.
      vo->status = PartnerStatus::ShowUnlockBar;
      UpdateItemDetectionResult(*vo);
      BI::Instance().TraceEvent(BIEvent::kAnimalCompanionUnlock,
                                {{BIKey::kCompanionId, id}, {BIKey::kAssId, vo->unlockTaskId}});
    } else if (vo->status == PartnerStatus::ShowUnlockBar && vo->IsItemEnough()) {
      vo->status = PartnerStatus::ShowInvite;
      UpdateItemDetectionResult(*vo);
      NewHandManager::ShowPartnerNewHand();
    }
  }
}

// The broadcast comes last, so listeners that ask for the icon find comingVO already set.
void PartnerManager::UpdateItemDetectionResult(PartnerItemVO& vo) {
  Save(vo);
  UpdateItemUI(vo);
  UpdateTipsInfo(vo);
  UpdateEntranceBtnVisible(true);
}

// Several changes in one pass announce the last.
void PartnerManager::UpdateTipsInfo(PartnerItemVO& vo) {
  Info().comingVO = &vo;
  _commingTipsId = vo.status == PartnerStatus::ShowInvite ? kCanInviteText : kUnlockedText;
}

void PartnerManager::UpdateEntranceBtnVisible(bool flag) {
  // Changed before the broadcast, so that a listener reading EntranceBtnVisible gets the new
  // value.
  _entranceBtnVisible = flag;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_SHOW_PARTNER_BTN);
}

std::string PartnerManager::GetIconHead() const {
  return Info().comingVO ? Info().comingVO->iconHead : std::string();
}

void PartnerManager::ShowUnlockTips() {
  _entranceBtnVisible = false;
  // The name can be read whenever the text id is not 0, because the places that set the id set
  // comingVO too. Stop returns the id to 0.
  ShowPartnerTips(_commingTipsId == 0 ? std::string() : Localization::Get(_commingTipsId, Info().comingVO->name),
                  /*openPartnerPanel=*/true);
}

void PartnerManager::ShowPartnerTips(std::string content, bool openPartnerPanel) {
  const auto box = MessageBoxInfo::Get();
  box->title = Localization::Get(kBoxTitleText);
  box->content = std::move(content);
  box->showCancel = true;
  box->closeCallback = box->cancelCallback = {this, &PartnerManager::HideEntranceBtn};
  // The box may wait in the queue; the manager lives for the whole run.
  box->okCallback = Action([this, openPartnerPanel] { LeadHome(openPartnerPanel); });
  GameManager::ShowMessageBox(box, /*popTask=*/NewHandManager::CurStep() != kTutorialStep);
}

// Outside the companion lesson this searches the current scene for the home, and OnFindResult
// closes the panel only if it is found. In the lesson the search is skipped and the panel closes
// directly.
void PartnerManager::LeadHome(bool openPartnerPanel) {
  if (NewHandManager::CurStep() == kTutorialStep) {
    OnClose();
  } else {
    GetWayMoudule::Get().FindWays({.type = WayType::Building,
                                   .dataId = MapBuildingEx::GetPartnerHomeId(),
                                   .sceneId = GameManager::CurSceneID(),
                                   .findInFog = false,
                                   .findResult = {this, &PartnerManager::OnFindResult}});
  }
  if (openPartnerPanel) OnOpen();
}

void PartnerManager::OnFindResult(bool found) {
  if (found) OnClose();
}

void PartnerManager::InvitePartner(PartnerItemVO& vo) {
  if (vo.IsLocked()) return;

  if (vo.IsItemEnough()) {
    vo.UpdateInviteFinishTime();
    vo.status = PartnerStatus::ShowInviteCD;
    // Saved after both the finish time and the status are set, so the stored block has the whole
    // countdown; the invite items are taken in the same save.
    Save(vo, nullptr, vo.inviteItem);
  } else {
    // The items were spent after the button appeared.
    vo.status = PartnerStatus::ShowUnlockBar;
  }
  UpdateItemUI(vo);
  Trace(BIEvent::kAnimalCompanionInvite, vo);
}

// Unlike an unlocking, an arrival opens its message box at once, and confirming it leads home
// without opening the panel.
void PartnerManager::PartnerIsComming(PartnerItemVO& vo) {
  Save(vo);
  Info().comingVO = &vo;
  _commingTipsId = kArrivedText;
  UpdateEntranceBtnVisible(true);
  vo.ShowAnimalAndInitPos();
  ShowPartnerTips(Localization::Get(kArrivedText, vo.name), /*openPartnerPanel=*/false);
}

void PartnerManager::RestCurrent() {
  // Holds its own reference, because RestHandler clears followVO.
  const Ref<PartnerItemVO> follower = Info().followVO;
  if (!follower) return;

  // Must change before RestHandler, which saves it. Outside the main scene, StayHome also spares
  // an animal whose status is still ShowRest.
  follower->status = PartnerStatus::ShowFollow;
  UpdateItemUI(*follower);
  RestHandler(*follower);
}

// Does not send a former follower home. RestCurrent does that, and only while followVO still
// points to it.
void PartnerManager::FollowHandler(PartnerItemVO& vo, bool delay) {
  Save(vo);
  Info().followVO = &vo;
  if (delay) {
    vo.ActiveFollowDelayShow();
  } else {
    vo.ActiveFollow();
  }
  Trace(BIEvent::kAnimalCompanionFollow, vo);
}

void PartnerManager::RestHandler(PartnerItemVO& vo) {
  Save(vo);
  // Clears followVO as it takes the follower out, so strength spent from now on charges nobody.
  // Without a follower only the save and the event remain.
  if (const auto follower = std::exchange(Info().followVO, nullptr)) follower->StayHome();
  Trace(BIEvent::kAnimalCompanionRest, vo);
}

bool PartnerManager::CheckAssistansResult() {
  const Ref<PartnerItemVO> follower = Info().followVO;
  if (!follower || !follower->CheckAssistansResult()) return false;

  follower->ResetPhy();
  Save(*follower);
  return true;
}

// Only the follower is charged. The energy is updated before the bubble is checked, so the portion
// that fills it shows the reward at once.
void PartnerManager::UpdateConsumePhy(int phy) {
  const Ref<PartnerItemVO> follower = Info().followVO;
  if (!follower) return;

  follower->UpdateConsumePhy(phy);
  follower->CheckShowTips();
  Save(*follower);
}

void PartnerManager::PartnerProductHandler(PartnerItemVO& vo) {
  // Emptied before the save, so that one save both stores the spent charge and adds the reward.
  vo.ResetPhy();
  Save(vo, vo.capacityItem);
}

// The follower goes home but stays in followVO, so a story does not change the player's choice.
// The story's companion is brought to the player first and then held there; an id without one
// leaves the scene without an actor.
void PartnerManager::PausePartner(int partnerId) {
  if (Info().followVO) Info().followVO->StayHome();

  if (const auto actor = Info().GetStoryVO(partnerId)) {
    actor->ActiveFollow();
    actor->PauseAnimal();
  }
}

void PartnerManager::ResumePartner() {
  Info().ResumeAllAnimal();
}

}  // namespace Tessel

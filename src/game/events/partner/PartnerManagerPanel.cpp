/*
 * Serves the companion panel with its cards and its one tip box. Cards are kept by companion id,
 * made on first need and refreshed afterwards, so changes made elsewhere in the manager reach them
 * through UpdateItemUI. The tip box is shared: it moves under the card that asks for it and hides
 * after a delay. InitItemTips must have run before a tip is shown.
 */
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/events/partner/PartnerItemLogic.h"
#include "game/events/partner/PartnerItemVO.h"
#include "game/events/partner/PartnerManager.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/functions/FunctionType.h"
#include "game/inventory/items/SuperItem.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

constexpr float kTipsSeconds = 3;
constexpr Vec3 kTipsPosition{0, 10, 0};

}  // namespace

void PartnerManager::OnOpen() {
  if (!GameManager::GetFunctionOpen(FunctionType::Partner)) return;

  HideEntranceBtn();
  UICollection::GetIns().OpenUI(UIPanel::Partner, /*anim=*/true);
  // Checks at once, so the player need not wait for the timer. A change found here can turn the
  // entrance button on again.
  UnlockDetection();
}

void PartnerManager::OnClose() {
  UICollection::GetIns().CloseUI(UIPanel::Partner, /*anim=*/true);
}

void PartnerManager::UpdateItemLogicDict(PartnerItemVO& vo, Node& parent) {
  // A reference into the map: an unknown id gets an empty entry, and the assignment below fills
  // that entry.
  Handle<PartnerItemLogic>& item = _itemDict[vo.id];
  if (!item) {
    item = UICollection::GetIns().GetItem<PartnerItemLogic>(UIItem::PartnerItem, &parent);
    item->Root()->SetName(ToText(vo.id));
  }
  item->RefreshUI(vo);
}

void PartnerManager::UpdateItemUI(PartnerItemVO& vo) {
  // Looks up without adding an entry; a companion without a card needs no redraw.
  if (const auto item = ValueOr(_itemDict, vo.id)) item->RefreshUI(vo);
}

Handle<Node> PartnerManager::GetFirstCanInviteBtn() const {
  // When nobody can be invited the id is 0, which has no card, so the result is null.
  const auto item = ValueOr(_itemDict, GetFirstCanInvitePartner());
  return item ? item->InviteBtn() : nullptr;
}

Handle<Node> PartnerManager::GetFirstCanFollowBtn() const {
  const auto item = ValueOr(_itemDict, GetFirstCanFollowPartner());
  return item ? item->FollowBtn() : nullptr;
}

void PartnerManager::InitItemTips(Node& tips) {
  _itemTips = &tips;
  _tipsTitle = tips.Find("TipsTitle")->GetComponent<Text>();
  _tipsContent = tips.Find("TipsContent")->GetComponent<Text>();
}

void PartnerManager::ShowLockTips(const PartnerItemVO& vo, Node& parent) {
  ShowTips(vo.name, vo.unlockDes, parent);
}

void PartnerManager::ShowUnlockTips(const PartnerItemVO& vo, Node& parent) {
  ShowTips(vo.inviteItem->Name(), vo.inviteItem->Desc(), parent);
}

void PartnerManager::ShowTips(const std::string& title, const std::string& content, Node& parent) {
  _tipsTitle->SetText(title);
  _tipsContent->SetText(content);
  UpdateTipsPos(parent);
}

void PartnerManager::UpdateTipsPos(Node& parent) {
  // An earlier fade may have left its group half transparent.
  if (const auto group = _itemTips->GetComponent<CanvasGroup>()) group->DestroyNow();
  _itemTips->SetParent(&parent);
  // Scale and position are relative to the parent, so they are set again after each move to
  // another card.
  _itemTips->SetLocalScale(Vec3(1));
  _itemTips->SetLocalPosition(kTipsPosition);
  _itemTips->SetActive(true);
  UIEx::ShowQTanIn(*_itemTips);
  StartTipsTimer();
}

void PartnerManager::StartTipsTimer() {
  // Gives a new tip its full time. If one opens at second 0 and another at second 2, the box hides
  // at 5 and not at 3.
  RemoveTipsTimer();
  _tipsTimerId = XTime::Instance()->AddTimer(kTipsSeconds, 1, {this, &PartnerManager::HideTips});
}

void PartnerManager::RemoveTipsTimer() {
  // Zeroing the id as it is handed over keeps a later call from removing the same timer twice.
  XTime::Instance()->RemoveTimer(std::exchange(_tipsTimerId, 0));
}

void PartnerManager::HideTips() {
  UIEx::SetActiveEx(_itemTips, false);
}

}  // namespace Tessel

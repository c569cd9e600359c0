/*
 * Shows the companion panel and points the tutorial at its buttons. OnInit hands the tip box to
 * PartnerManager, OnShow has the manager make or refresh the cards, and OnInAnim then asks it for
 * the button that the current lesson needs.
 */
#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/events/partner/PartnerManager.h"
#include "game/events/partner/PartnerModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

void PointTutorialAt(const SmallStep& at, const Handle<Node>& target) {
  // With no card to point at, the step is marked as done and the guide closed, so the player is
  // not left waiting for a button that is not there.
  if (!target) {
    NewHandManager::SetNewHandState(PartnerManager::kTutorialStep, true);
    NewHandManager::CloseNewHand();
    return;
  }

  const Vec3 pos = NewHandManager::WorldPos2NewHandPos(target->Position());
  NewHandManager::RegisterPos(at, pos.x, pos.y);
  NewHandManager::SetTargetUIObj(target, NewHandPassEventType::Down2Click);
  // Comes last, when both the position and the target have been registered.
  NewHandManager::TargetUIReadyNotify();
}

// Lists every companion as a card. The cards and the tip box are the manager's.
class PartnerPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_panelRoot, "PanelRoot");
    Bind(_items, "ItemRoot/ItemsContent");
    Bind(_titleTxt, "TitleTxt");
    BindCloseButton("BackBtn");
    BindCloseButton("CloseBtn");
    // Must come before OnShow, which already hides the tip box through the manager.
    PartnerManager::Instance().InitItemTips(*GetUIGameObject("ItemTips"));
    GetUIComponet<ScrollRect>("ItemRoot")->onValueChanged.Add(&OnItemScroll);
  }

  // The box hangs on a card and would move along with it, so scrolling hides it.
  static void OnItemScroll(Vec2 /*position*/) { PartnerManager::Instance().HideTips(); }

  void OnShow() override {
    const PartnerInfo& info = GameManager::GetPartnerModule().Info();
    _titleTxt->SetText(info.title);
    PartnerManager::Instance().HideTips();
    for (const auto& [id, vo] : info.RuntimeItemDict) PartnerManager::Instance().UpdateItemLogicDict(*vo, *_items);
  }

  void OnInAnim() override {
    // At most one lesson is served at a time. The buttons belong to cards made in OnShow, so this
    // has to run after it.
    if (NewHandManager::CheckCurStep(PartnerLesson::kInvite)) {
      PointTutorialAt(PartnerLesson::kInvite, PartnerManager::Instance().GetFirstCanInviteBtn());
    } else if (NewHandManager::CheckCurStep(PartnerLesson::kFollow)) {
      PointTutorialAt(PartnerLesson::kFollow, PartnerManager::Instance().GetFirstCanFollowBtn());
    }
  }

  Handle<Node> AnimTran() const override { return _panelRoot; }

  Handle<Node> _panelRoot;
  Handle<Node> _items;
  Handle<Text> _titleTxt;
};

const PanelRegistration<PartnerPanelLogic> kRegistration(UIPanel::Partner);

}  // namespace

}  // namespace Tessel

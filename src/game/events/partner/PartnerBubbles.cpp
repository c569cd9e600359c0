/*
 * Defines the two bubbles that float over a companion: one plays an animation when tapped, the
 * other collects a reward. RefreshUI hands a bubble its companion, which the shared base keeps for
 * the tap handlers. A handler first hides the bubble through the companion, whose state goes back
 * to idle, and then does the rest.
 */
#include "engine/device/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/events/partner/MapItemPartnerAnimal.h"
#include "game/events/partner/PartnerItemVO.h"
#include "game/events/partner/PartnerManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {
namespace {

// A bubble over a companion.
class PartnerBubble : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }
  // Another kind of binder leaves _mp null, which the tap handlers and the icon check for.
  void RefreshUI(ISceneTipBinder& binder) override { _mp = dynamic_cast<MapItemPartnerAnimal*>(&binder); }

 protected:
  void OnInit() override {
    Bind(_backImg, "BackImg");
    Bind(_icon, "BackImg/Icon");
    BindButton("BackImg", {this, &PartnerBubble::OnBtnClick});
  }

  virtual void OnBtnClick() = 0;

  Handle<Node> _backImg;
  Handle<Image> _icon;
  Handle<MapItemPartnerAnimal> _mp;
};

// Pets the companion. A tap anywhere else dismisses it.
class PartnerInteractiveItemLogic : public PartnerBubble {
  void OnInit() override {
    PartnerBubble::OnInit();
    // Stretched to the size of the screen, so that this button catches the taps beside the bubble.
    GetUIComponet<RectTransform>("BackBtn")->SetSizeDelta(Vec2(Screen::Width(), Screen::Height()));
    BindButton("BackBtn", {this, &PartnerInteractiveItemLogic::OnBackBtnClick});
  }

  void OnBtnClick() override {
    if (!_mp) return;

    // Hiding sets the state to idle, so it comes before the animation, which would otherwise be
    // started under the old state.
    _mp->HideInteractiveTips();
    _mp->PlayAssistantAnim(MapItemPartnerAnimal::kInteractiveState);
  }

  void OnBackBtnClick() {
    if (_mp) _mp->HideInteractiveTips();
  }
};

// Collects the companion's reward.
class PartnerProductItemLogic : public PartnerBubble {
  void RefreshUI(ISceneTipBinder& binder) override {
    // Comes first, as it sets the companion whose item the icon shows.
    PartnerBubble::RefreshUI(binder);
    if (_mp && _mp->IconItem()) GameManager::SetUISprite(_mp->IconItem()->Icon(), _icon.Get());
  }

  void OnBtnClick() override {
    if (!_mp) return;

    const Ref<PartnerItemVO> vo = PartnerManager::Instance().GetPartnerVO(_mp->ID());
    // Hidden before the checks below, so the bubble goes even when there is nothing to collect.
    _mp->HideProductTips();
    // The bubble still takes taps while it fades.
    if (!vo || !vo->IsCapacityValid() || !vo->capacityItem) return;

    const SuperItem& reward = *vo->capacityItem;
    // Set before the handler runs, so that a flight it starts can begin at the bubble.
    reward.SetFlyStartPos(_backImg->Position());
    PartnerManager::Instance().PartnerProductHandler(*vo);
    // In the drop id, item 5 with a count of 3 is reported as 5;3.
    BI::Instance().TraceEvent(BIEvent::kAnimalCompanionSkilltakeeffect,
                              {{BIKey::kCompanionId, vo->id},
                               {BIKey::kSkillId, vo->capacity},
                               {BIKey::kDropId, Format("{0};{1}", reward.ID(), reward.Cnt())}});
  }
};

const ItemRegistration<PartnerInteractiveItemLogic> kInteractiveRegistration(UIItem::PartnerInteractiveItem);
const ItemRegistration<PartnerProductItemLogic> kProductRegistration(UIItem::PartnerProductItem);

}  // namespace

}  // namespace Tessel

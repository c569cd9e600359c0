/*
 * Fills the tip over a map resource with its clearing cost and stage bar, and turns taps on the
 * tip into a click or a collection. A refresh stores the resource in `_mn`, which the state
 * checks, the tap handler and the timer then read. If the resource is selected and strength is
 * short, the refresh also arms `_showTipCD`, and the update broadcasts a request to buy strength
 * once that time has passed. After its entrance the tip offers itself as the target of the
 * tutorial step in progress.
 */
#include "engine/base/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/role/RoleModule.h"
#include "game/inventory/tips/ResourceCostTip.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/staticdata/rows/MapResourceAdd.h"
#include "game/ui/UIEx.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr float kSpareProminence = 0.8f;
constexpr float kReminderSeconds = 3;

constexpr float kStageBarWidth = 140;
constexpr float kGridYAlone = 12.7f;
constexpr float kGridYAboveBar = 23.97f;

// The tip over a resource: the strength that clearing it costs, and its stage if it is cleared in several.
class ResourcePhyItemLogic : public ResourceCostTip {
 public:
  ResourcePhyItemLogic() : ResourceCostTip(kPhyId) {}

  void RefreshUI(ISceneTipBinder& binder) override {
    _mn = dynamic_cast<MapItemNormalResource*>(&binder);
    if (IsChosen()) SetProminence(1);
    // A spare resource for which AssGuideShowTip() also holds passes both tests, and this later
    // one leaves it at 0.8.
    if (IsSpare()) SetProminence(kSpareProminence);
    if (_mn->State() == MapItemState::Resource_Selected) ScheduleReminder();

    const bool isDiscounted = GameManager::GetPhyPer() != 1;
    UIEx::SetActiveEx(_discountLbl, isDiscounted);
    _discountLbl->SetText(ToText(_mn->Durability()));
    GameManager::SetUISprite(isDiscounted ? "UI/explore/explore_box" : "UI/explore/explore_box3", _backImg.Get(),
                             /*nativeSize=*/true);
    RefreshStage();
    ShowCost(ToText(isDiscounted ? _mn->NeedPhy() : _mn->Durability()));
  }

  void ShowMyOutAnim(Action callback) override {
    // Drops the pending reminder, so that a tip on its way out does not ask the player to buy
    // strength.
    _showTipCD.reset();
    ResourceCostTip::ShowMyOutAnim(std::move(callback));
  }

 private:
  void OnInit() override {
    ResourceCostTip::OnInit();
    Bind(_stageBack, "StageBack");
    Bind(_stageImg, "StageImg");
    Bind(_discountLbl, "DisCountLbl");
    // The separator from the layout is the pattern that RefreshStage() clones, so the list must
    // not be empty.
    _baiKuais = {GetUIGameObject("StageBaiKuai")};
  }

  void OnUpdate() override {
    if (!_showTipCD || Clock::Time() <= *_showTipCD) return;

    // Cleared first, so one arming gives at most one broadcast; strength is checked again because
    // it may have risen during the wait.
    _showTipCD.reset();
    if (isShortPhy()) TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_NEED_BUYPHY, _mn->NeedPhy());
  }

  void OnBtnClick() override {
    if (!_mn) return;

    if (IsSpare()) {
      _mn->DoClick();
    } else if (IsChosen() && GameWorld::GetIns().StoryClick(_mn->MsInfo())) {
      _mn->Collect();
    }
  }

  // The tutorial's first two steps each end with a tap on this tip.
  void OnInAnimOver() override {
    for (const SmallStep& at : {ClearingLesson::kClearFirstTree, ClearingLesson::kClearSecondTree}) {
      if (!NewHandManager::CheckCurStep(at)) continue;

      const Vec3 place = NewHandManager::WorldPos2NewHandPos(_frame->Position());
      NewHandManager::RegisterPos(at, place.x, place.y);
      NewHandManager::SetTargetUIObj(_frame, NewHandPassEventType::Down2Click);
      NewHandManager::TargetUIReadyNotify();
    }
  }

  bool IsChosen() const { return _mn->State() == MapItemState::Resource_Selected || _mn->AssGuideShowTip(); }
  bool IsSpare() const { return _mn->State() == MapItemState::Resource_Spare_Selected; }
  bool isShortPhy() const { return _mn && GameManager::GetRoleModule().Phy() < _mn->NeedPhy(); }

  void ScheduleReminder() {
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_HIDE_NEED_BUYPHY);
    // A running reminder keeps its deadline, so repeated refreshes do not put it off: armed at 10,
    // it fires on the first update after 13.
    if (!_showTipCD && isShortPhy()) _showTipCD = Clock::Time() + kReminderSeconds;
  }

  void RefreshStage() {
    const Ref<MapResourceAdd> row = _mn->MapResourceAddData();
    const int stages = row ? row->getTotalStage() : 0;
    _stageBack->SetActive(stages > 1);
    _gridRect->SetAnchoredPosition({_gridRect->AnchoredPosition().x, stages > 1 ? kGridYAboveBar : kGridYAlone});
    if (stages <= 1) return;

    _stageImg->SetFillAmount(static_cast<float>(row->getCurStage()) / static_cast<float>(stages));
    while (Count(_baiKuais) < stages - 1) _baiKuais.push_back(_baiKuais[0]->Clone(_baiKuais[0]->Parent().Get()));
    // Separators are reused: a bar of 4 stages shows 3 of them, and surplus ones from a longer bar
    // are hidden.
    for (int i = 0; i < Count(_baiKuais); ++i) {
      // Measured from the middle of the bar: with 4 stages a stage is 35 wide, and the separators
      // lie at -35, 0 and 35.
      const float x = kStageBarWidth / static_cast<float>(stages) * static_cast<float>(i + 1) - kStageBarWidth / 2;
      _baiKuais[i]->SetActive(i < stages - 1);
      _baiKuais[i]->GetRectTransform()->SetAnchoredPosition({x, 0});
    }
  }

  Handle<MapItemNormalResource> _mn;
  Handle<Node> _stageBack;
  Handle<Image> _stageImg;
  Handle<Text> _discountLbl;
  std::vector<Handle<Node>> _baiKuais;  // The separators of the stage bar.
  std::optional<float> _showTipCD;      // Engine time at which the HUD is told that strength is short.
};

const ItemRegistration<ResourcePhyItemLogic> kRegistration(UIItem::ResourcePhyItem);

}  // namespace

}  // namespace Tessel

/*
 * Offers to set off a bomb for diamonds and lets the tutorial use the same tip as its target.
 * RefreshUI remembers the bomb and shows the price, and a tap reaches onBomb if the bomb is still
 * selected. The pop-in animation of the base class ends in OnInAnimOver, which tells the tutorial
 * that the target is ready.
 */
#include "game/inventory/bombs/MapItemResBomb.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/tips/ResourceCostTip.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/staticdata/Localization.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr int kStep = MapItemResBomb::kTutorialStep;
constexpr int kFreeText = 1207;
constexpr float kTutorialLift = 81;

// The tip over a bomb on the map, which sets it off for its price.
class ResourceBombItemLogic : public ResourceCostTip {
 public:
  ResourceBombItemLogic() : ResourceCostTip(kDiamondId) {}

  void RefreshUI(ISceneTipBinder& binder) override {
    _mn = dynamic_cast<MapItemResBomb*>(&binder);
    if (!_mn) return;

    if (IsArmed()) SetProminence(1);
    // Until the tutorial step is over, a text takes the place of the price.
    ShowCost(NewHandManager::CheckNewHandOver(kStep) ? ToText(_mn->CostNum()) : Localization::Get(kFreeText));
  }

 private:
  void OnInit() override {
    // The base class binds _frame, which BecomeTutorialTarget needs.
    ResourceCostTip::OnInit();
    NewHandManager::RegisterOnShowFunc(BombLesson::kLightBomb, {this, &ResourceBombItemLogic::BecomeTutorialTarget});
  }

  void OnBtnClick() override {
    // The state is tested first, so StoryClick is not asked about a missing or unselected bomb.
    if (IsArmed() && GameWorld::GetIns().StoryClick(_mn->MsInfo())) _mn->onBomb();
  }

  void OnInAnimOver() override { NewHandManager::TargetUIReadyNotify(); }

  bool IsArmed() const { return _mn && _mn->State() == MapItemState::Bomb_Selected; }

  void BecomeTutorialTarget() {
    const Vec3 place = NewHandManager::WorldPos2NewHandPos(_frame->Position());
    // The lift is added after the conversion, in the tutorial's own coordinates: a y of 100
    // becomes 181.
    NewHandManager::RegisterPos(BombLesson::kLightBomb, place.x, place.y + kTutorialLift);
    NewHandManager::SetTargetUIObj(_frame, NewHandPassEventType::Down2Click);
  }

  Handle<MapItemResBomb> _mn;
};

const ItemRegistration<ResourceBombItemLogic> kRegistration(UIItem::BombItem);

}  // namespace

}  // namespace Tessel

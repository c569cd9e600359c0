/*
 * Turns clicks on fields, machines and poultry into panels, tips or gathering, chosen by the
 * item's current state. Fields and machines also push the tutorial forward when the click is the
 * one that the current step waits for. A field additionally asks for a larger bottom margin while
 * it is empty, which the base class reads before the click is handled.
 */
#include "game/mapitems/events/ProductionEvents.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/data/MapItemDataExchange.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/production/animals/MapItemPoultry.h"
#include "game/production/animals/MapItemPoultryYard.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"

namespace Tessel {
namespace {

constexpr int kSpeedUpGuideDelay = 300;
// UI pixels above the bottom edge that an empty field keeps when tapped: the seed panel's bubble rises 230 from it, and
// the field stays in sight above the bubble, where the stroke that sows it begins.
constexpr float kAboveTheSeedPanel = 260;

void OfferCrops() {
  UICollection& ui = UICollection::GetIns();
  // If the panel is already up, the flag asks for a refresh; it is set before OpenUI is called.
  if (ui.IsUIShow(UIPanel::SelectCrop)) GameManager::GetUIDataModule().RefreshCropUI = true;
  ui.OpenUI(UIPanel::SelectCrop, /*anim=*/false);
  GameManager::PlaySoundByEnum(SoundID::Field);
}

void ContinueMachineLesson(const MapItemProduceMachine& machine) {
  if (const auto view = machine.MsInfo()->Display().As<MMapSprite>()) view->OnUnLightRender();
  // The speed-up lesson starts only while the machine is in its producing state; otherwise just
  // the sprite call above takes effect.
  if (machine.State() != MapItemState::ProduceMachine_Product) return;

  // Registered before the guiding begins, so that the step finds its prepare function and delay in
  // place.
  NewHandManager::RegisterPrepareFunc(ProduceLesson::kSpeedUp, [] {
    NewHandManager::DelayTime = kSpeedUpGuideDelay;
    return NewHandPrepareState::AllReady;
  });
  NewHandManager::BeginGuiding(ProduceLesson::kSpeedUp, true);
}

}  // namespace

void MapItemEventPlant::OnClick() {
  const auto field = ItemAs<MapItemPlant>();
  // Read once, so the branches and their order don't depend on what the calls below do to the
  // field.
  const MapItemState state = field->State();
  if (state == MapItemState::Idle) {
    OfferCrops();
  } else if (state == MapItemState::Plant_Ripe) {
    field->RefreshCropGainUI();
    // The range test relies on the enum order from Plant_Seed to Plant_Grow. During guiding a
    // growing field shows no details.
    GameManager::PlaySoundByEnum(SoundID::Crop);
  } else if (state >= MapItemState::Plant_Seed && state <= MapItemState::Plant_Grow && !NewHandManager::IsGuilding()) {
    field->RefreshDetailUI();
    GameManager::PlaySoundByEnum(SoundID::Crop);
  }

  // Runs in every state, even when no tip or panel was shown.
  field->Bounce();
  if (NewHandManager::CheckCurStep(PlantingLesson::kTapEmptyField)) NewHandManager::CurGuideComplete(false);
}

float MapItemEventPlant::FocusBottomMargin() const {
  const auto field = ItemAs<MapItemPlant>();
  // On a screen 720 high, the lowest allowed edge is -100 for an empty field instead of -260.
  return field && field->State() == MapItemState::Idle ? kAboveTheSeedPanel : kBottomMargin;
}

void MapItemEventProduceMachine::OnClick() {
  const auto machine = ItemAs<MapItemProduceMachine>();
  // Finished products come first: such a click gathers and never opens the panel.
  if (machine->ProductCnt() > 0) {
    machine->Gather();
    if (NewHandManager::CurStep() == NewHandID::PRODUCE) NewHandManager::CloseNewHand();
    return;
  }

  // Checked before the panel opens, while the drag step is still the current one.
  if (NewHandManager::CheckCurStep(ProduceLesson::kDragRecipe)) ContinueMachineLesson(*machine);
  UICollection::GetIns().OpenUI(UIPanel::Produce, /*anim=*/true);
}

void MapItemEventOpenUI::OnClick() {
  UICollection::GetIns().OpenUI(_uiId, _anim);

  const auto machine = ItemAs<MapItemExchangeMachine>();
  // Items that aren't exchange machines give no record and stop at the panel. The hint is cleared
  // only if the machine could exchange and was idle, so otherwise it stays for a later click.
  const Ref<MapItemDataExchange> record = machine ? machine->ExchangeData() : nullptr;
  if (record && record->NeedShowTips() && machine->CanExchange() && machine->State() == MapItemState::Idle)
    record->SetNeedShowTips(false);
}

void MapItemEventPoultry::OnClick() {
  const auto bird = ItemAs<MapItemPoultry>();
  if (bird->State() == MapItemState::Animal_SearchFood) return bird->RefreshFindFeederUI();
  if (bird->State() == MapItemState::Animal_Product) return bird->RefreshDetailUI();
  if (bird->State() == MapItemState::Animal_WaitGather) bird->RefreshFullUI();
}

void MapItemEventPoultryYard::OnClick() {
  const auto yard = ItemAs<MapItemPoultryYard>();
  // Relies on the enum order: states outside Empty to Product are ignored.
  if (yard->State() >= MapItemState::PoultryYard_Empty && yard->State() <= MapItemState::PoultryYard_Product)
    yard->RefreshDetailUI();
}

}  // namespace Tessel

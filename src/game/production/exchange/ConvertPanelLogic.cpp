/*
 * Shows the exchange machine that was tapped last and plays a use of a material as an image flying
 * from its button into the machine. OnShow picks the machine from UIData, fills the slot rows and
 * material buttons, and then starts to listen. SlotStateChange merely notes a slot that fills;
 * ShowExchangeAnim reads the use from UIData and starts the flight, and the slots are redrawn when
 * the image lands. Rows, buttons and flying images are kept for later showings.
 */
#include "game/production/exchange/ConvertPanelLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/display/UIBuildingAnim.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/production/ProductionUtils.h"
#include "game/production/exchange/ConverMaterialItemLogic.h"
#include "game/production/exchange/MachineItemLogic.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/production/exchange/SlotInfo.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

const PanelRegistration<ConvertPanelLogic> kRegistration(UIPanel::Conversion);

constexpr int kYouHaveText = 1214;
constexpr int kExchangeGuideId = 12350;
constexpr float kHopHeight = 90;

// One leg is a move and a scale of equal `time`, so that both end together. `ease` shapes the move
// alone; the scale keeps InSine.
void AddLeg(UIAnimLogic& anim, Vec3 to, Ease ease, float scale, int time) {
  anim.AddAction(UIAnimAction::LocalMove, time).SetPara(UIAnimParaKey::TarPos, to).SetEase(ease).SetExcuteNext();
  anim.AddAction(UIAnimAction::Scale, time)
      .SetPara(UIAnimParaKey::TarScale, scale)
      .SetEase(Ease::InSine)
      .SetExtraAction();
}

}  // namespace

void ConvertPanelLogic::OnInit() {
  Bind(_mask, "BackGround");
  Bind(_offset, "Offset");
  Bind(_buildingRoot, "UIBuildingAnim");
  Bind(_buildingTex, "BuildingTexture");
  Bind(_items, "Items");
  Bind(_titleTxt, "TitleTxt");
  Bind(_youHaveTxt, "YouHaveTxt");
  Bind(_currencyPhyObj, "CurrentPhy");
  Bind(_currentPhyTxt, "CurrentPhyCount");
  Bind(_materialBar, "MaterialBar");
  Bind(_flyImg, "FlyImg");
  BindButton("CloseBtn", {this, &ConvertPanelLogic::OnCloseClick});
  BindButton("BackGround", {this, &ConvertPanelLogic::OnCloseClick});
}

void ConvertPanelLogic::OnShow() {
  // RefreshPhy does nothing while this is set, so a flag left over from an earlier showing would
  // freeze the product count.
  UIData().IsInExchangeAnim = false;
  // The first opening loads the panel, and the player may have left for another island meanwhile: the machine was taken
  // down with its island, and what it took now would be saved into the map entered.
  const auto machine = UIData().CurClickBuildingInfo.As<MapItemExchangeMachine>();
  _mem = machine && machine->MsInfo() ? machine : nullptr;
  if (!_mem) {
    CloseSelf(/*anim=*/false);
    return;
  }

  // Slots noted in an earlier showing, perhaps of another machine, must not be redrawn by the
  // first flight of this one.
  _filledSlots.clear();
  UIBuildingAnim::Instance().Refresh(_buildingRoot);
  RefreshSlot();
  RefreshMaterial();
  RefreshPhy();
  UpdateBuildingAnim();
  _titleTxt->SetText(_mem->Name());

  CheckNewHand();
  Listen();
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
}

void ConvertPanelLogic::Listen() {
  ListenWhileShown(GameEvents::EVENT_EXCHANGE_MACHINE_SLOT_STATE_CHANGE, {this, &ConvertPanelLogic::SlotStateChange});
  RefreshWhileShown({GameEvents::EVENT_UPDATE_ITEM}, {this, &ConvertPanelLogic::ItemUpdate});
  RefreshWhileShown({GameEvents::EVENT_SHOW_EXCHANGE_FLY_ANIM}, {this, &ConvertPanelLogic::ShowExchangeAnim});
  RefreshWhileShown(
      {GameEvents::EVENT_AFTER_FLYITEM, GameEvents::EVENT_AFTER_FLYMONEY, GameEvents::EVENT_CONVERT_UPDATE_COUNT},
      {this, &ConvertPanelLogic::RefreshPhy});

  // The tutorial's hand acts a use out.
  RefreshWhileShown({GameEvents::EVENT_NEWHAND_SHOW_EXCHANGE_ANIM}, {this, &ConvertPanelLogic::ShowNewHandFly});
  RefreshWhileShown({GameEvents::EVENT_NEWHAND_SHOW_EXCHANGE_ANIM2}, {this, &ConvertPanelLogic::DownFirst});
  RefreshWhileShown({GameEvents::EVENT_NEWHAND_SHOW_EXCHANGE_ANIM3}, {this, &ConvertPanelLogic::UpFirst});
}

void ConvertPanelLogic::ShowNewHandFly() {
  ShowFlyAnim(UIData().ExchangeFirstIcon, _guideIndex, {});
}

void ConvertPanelLogic::DownFirst() {
  AssistGuideManager::AddGuideTimes(kExchangeGuideId);
  GuidedButton().Down();
}

void ConvertPanelLogic::UpFirst() {
  GuidedButton().Up();
}

void ConvertPanelLogic::OnInAnim() {
  // OnShow leaves `_mem` empty when it closes the panel.
  if (!_mem) return;

  UpdateBuildingAnim();
  if (!NewHandManager::CheckCurStep(Reminder::kExchange)) return;

  UIData().ExchangeFirstIcon = _mem->GetRecipeByIndex(_guideIndex)->MaterialIcon();
  ProductionGuide::PointAt(Reminder::kExchange, GuidedButton().NewHandObj());
}

void ConvertPanelLogic::OnHide() {
  UIBuildingAnim::Instance().Clear();
}

void ConvertPanelLogic::OnCloseClick() {
  NewHandManager::CloseNewHand();
  CloseSelf();
}

// Row i stands for slot i, which SlotStateChange and ShowSlotEffects rely on. After a machine with
// 4 slots, one with 2 uses rows 0 and 1 again and leaves rows 2 and 3 off.
void ConvertPanelLogic::RefreshSlot() {
  for (const Handle<MachineItemLogic>& item : _machineItemLogics) item->SetActive(false);

  for (int i = 0; i < Count(_mem->SlotArr()); ++i) {
    if (i == Count(_machineItemLogics)) {
      _machineItemLogics.push_back(UIManager().GetItem<MachineItemLogic>(UIItem::MachineItem, _items));
    }
    _machineItemLogics[i]->SetActive(true);
    _machineItemLogics[i]->RefreshUI(_mem, _mem->GetSlotInfoByIndex(i), _currencyPhyObj);
  }
}

// A button that is being held must not be switched off in passing.
void ConvertPanelLogic::RefreshMaterial() {
  const int count = _mem->AllRecipeCnt();
  for (int i = 0; i < count; ++i) {
    if (i == Count(_materialItemLogics)) {
      _materialItemLogics.push_back(
          UIManager().GetItem<ConverMaterialItemLogic>(UIItem::ConverMaterialItem, _materialBar));
    }
    _materialItemLogics[i]->RefreshUI(_mem, _mem->GetRecipeByIndex(i), i, count);
  }
  // Only the surplus goes off, unlike in RefreshSlot, because ItemUpdate can run this during a
  // hold. With 3 recipes after 5, buttons 3 and 4 are hidden.
  for (int i = count; i < Count(_materialItemLogics); ++i) _materialItemLogics[i]->SetActive(false);
}

void ConvertPanelLogic::RefreshPhy() {
  if (UIData().IsInExchangeAnim) return;

  _youHaveTxt->SetText(Localization::Get(kYouHaveText));
  _currentPhyTxt->SetText(ToText(_mem->Product() ? _mem->Product()->CurCnt() : 0));
}

void ConvertPanelLogic::UpdateBuildingAnim() const {
  UIBuildingAnim& picture = UIBuildingAnim::Instance();
  // The slots are asked instead of IsCoolingDown(), because AddProgress sets the machine's state
  // only after its loop, when the slots have already changed.
  if (std::ranges::any_of(_mem->SlotArr(), &SlotInfo::IsIdle)) {
    picture.PlayIdle();
    picture.StopCD();
  } else {
    picture.PlayCD();
    picture.StopIdle();
  }
}

void ConvertPanelLogic::SlotStateChange(int /*dataId*/, int64_t slotIndex, IShareableData* /*data*/) {
  const Ref<SlotInfo> slot = ElementOr(_mem->SlotArr(), slotIndex);
  if (!slot) return;

  // An ended cool-down is drawn at once, while a filled slot waits in `_filledSlots` until the
  // material's image has landed.
  if (slot->IsIdle()) {
    _machineItemLogics[slotIndex]->ShowAfterCoolDownAnim();
  } else {
    _filledSlots.push_back(slot->SlotIndex());
  }
  UpdateBuildingAnim();
}

void ConvertPanelLogic::ItemUpdate() {
  RefreshMaterial();
  // A full refresh would stop a running fill and reset the row, so only the speed item's count is
  // renewed.
  for (const Handle<MachineItemLogic>& item : _machineItemLogics) item->RefreshItemCnt();
}

void ConvertPanelLogic::ShowExchangeAnim() {
  const UIDataModule& data = UIData();
  const int index = data.ExchangeFlyDownIndex;
  // If another material than the guided one is used during the guide, the other buttons are
  // released, since DownFirst may have left the guided one pressed.
  if (ProductionGuide::IsAt(ProductionGuide::kExchangeAssist) && index != _guideIndex) {
    for (int i = 0; i < Count(_materialItemLogics); ++i) {
      if (i != index) _materialItemLogics[i]->Up();
    }
  }

  // Copied now, because UIData may hold the next use by the time the image lands.
  const SlotChange first{data.ExchangeFlyUpIndex, data.ExchangeFlyOldValue, data.ExchangeFlyNewValue};
  const SlotChange next{data.ExchangeFlyNextIndex, data.ExchangeFlyNextOldValue, data.ExchangeFlyNextNewValue};
  // The first slot gets an effect of its own, so it leaves the list of slots that are simply
  // redrawn. If a use fills slots 0 and 1 and `first` is slot 0, the list [0, 1] shrinks to [1].
  RemoveFirst(_filledSlots, first.index);
  ShowFlyAnim(
      _mem->GetRecipeByIndex(index)->MaterialIcon(), index,
      {this, [this, first, next, filled = std::exchange(_filledSlots, {})] { ShowSlotEffects(first, next, filled); }});
}

void ConvertPanelLogic::ShowFlyAnim(const std::string& icon, int materialIndex, const Action& onArrival) {
  const Handle<Image> image = GetFlyImg();
  const Vec3 start = _offset->ToLocal(_materialItemLogics.at(materialIndex)->GetNode().Position());
  GameManager::SetUISprite(icon, image.Get());
  image->GetNode().SetLocalPosition(start);
  image->GetNode().SetLocalScale(Vec3(0.6f));

  const auto arrive = [this, image, onArrival](const std::string&, UIAnimLogic&) {
    image->GetNode().SetActive(false);
    _idleFlyImgs.push_back(image);
    onArrival();
  };
  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(image->GetNode(), {this, arrive});
  // The image rises by kHopHeight while growing from 0.6 to 1, then dives to the building and
  // shrinks to 0.5.
  AddLeg(*anim, start + Vec3(0, kHopHeight, 0), Ease::InSine, 1, 100);
  AddLeg(*anim, _offset->ToLocal(_buildingRoot->Position()), Ease::InCirc, 0.5f, 400);
  anim->Play();
}

// A clone is made only when no idle image is left, so the pool grows to the largest number of
// flights at once. `_flyImg` is just the template.
Handle<Image> ConvertPanelLogic::GetFlyImg() {
  if (_idleFlyImgs.empty()) _idleFlyImgs.push_back(_flyImg->Clone(_offset.Get())->GetComponent<Image>());

  Handle<Image> image = _idleFlyImgs.back();
  _idleFlyImgs.pop_back();
  image->GetNode().SetActive(true);
  image->GetNode().SetAsLastSibling();
  return image;
}

// The effects form a chain: ShowEffect calls `showNext` only if the first slot filled, so that the
// points seem to flow on into the next one. Slots filled between the two are redrawn without an
// effect.
void ConvertPanelLogic::ShowSlotEffects(const SlotChange& first, const SlotChange& next,
                                        const std::vector<int>& filledBetween) {
  // Equal indexes mean that there is no second slot to show. A slot whose effect still runs for
  // another flight is left alone.
  const auto showNext = [this, next, isSameSlot = next.index == first.index] {
    MachineItemLogic& item = *_machineItemLogics.at(next.index);
    if (!isSameSlot && !item.IsShowEffect()) item.ShowEffect(next.after, *_buildingTex, {});
  };

  GameManager::PlaySoundByEnum(SoundID::Conversion_Invest);
  _machineItemLogics.at(first.index)->ShowEffect(first.after, *_buildingTex, {this, showNext});
  for (const int index : filledBetween) _machineItemLogics.at(index)->ShowAfterCoolDownAnim();
}

void ConvertPanelLogic::CheckNewHand() {
  if (_mem->IsCoolingDown() || ProductionGuide::IsOutgrown(kExchangeGuideId, 2)) return;
  if (!AssistGuideManager::GetCanGuide(kExchangeGuideId)) return;

  for (int i = 0; i < _mem->AllRecipeCnt(); ++i) {
    // The guide settles on the first recipe whose first material the player owns; with none,
    // nothing is queued and `_guideIndex` keeps its value.
    const Ref<SuperItem> material = _mem->GetRecipeByIndex(i)->GetMaterial(0);
    if (!material || material->CurCnt() <= 0) continue;

    _guideIndex = i;
    ProductionGuide::Queue(Reminder::kExchange);
    return;
  }
}

}  // namespace Tessel

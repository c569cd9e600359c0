/*
 * Shows the saving, picture and time of the buff in UIDataModule's ClickBuffInfo, which has to be
 * set before opening. FirstGetBUFF picks between the confirm button and the time text. While the
 * panel is open, the frame update renews the time, and EVENT_REFRESH_BUFF closes it once the buff
 * is over. Hiding it ends the current TaskBuff in the popup queue.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/buffs/BuffInfo.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Buff.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kSavingText = 1184;
constexpr int kConfirmText = 1218;
constexpr int kRefreshPeriod = 1000;

// Presents a buff that saves strength: with a button when it has just been gained, and otherwise with its time left.
class PhySavePanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_maskImg, "MaskImg");
    Bind(_offset, "Offset");
    Bind(_clickBtnTxt, "ClickBtn/Text");
    Bind(_timeTxt, "TimeTxt");
    Bind(_saveTxt, "SavePhyTxt");
    Bind(_bg1, "Bg1");
    BindCloseButton("MaskImg");
    _clickBtn = BindCloseButton("ClickBtn");
  }

  void OnShow() override {
    const UIDataModule& uiData = GameManager::GetUIDataModule();
    // Held by reference, so the panel can still ask it for Valid after BuffModule has dropped it
    // from its list.
    _clickBuffInfo = uiData.ClickBuffInfo;
    // This also guards BuffData below: a buff without a row is never valid.
    if (!IsRunning()) return CloseSelf();

    _saveTxt->SetText(Localization::Get(kSavingText, _clickBuffInfo->GetPara(0)));
    _clickBtnTxt->SetText(Localization::Get(kConfirmText));
    GameManager::SetUISprite("UI/explore/explore_pic" + _clickBuffInfo->BuffData()->getMainIcon(), _bg1.Get());
    UIEx::SetActiveEx(_clickBtn, uiData.FirstGetBUFF);
    UIEx::SetActiveEx(_timeTxt, !uiData.FirstGetBUFF);
    RefreshTime();
    RefreshWhileShown({GameEvents::EVENT_REFRESH_BUFF}, {this, &PhySavePanelLogic::CloseIfOver});
  }

  void OnFrameUpdate(int64_t /*time*/, int delta) override {
    _refreshTime -= delta;
    if (_refreshTime > 0) return;

    // Starts a whole period again and drops the overrun: with a delta of 16 the text is renewed on
    // the 63rd frame, at 1008.
    _refreshTime = kRefreshPeriod;
    RefreshTime();
  }

  // The popup task ends here rather than in a button, since the panel can also close by itself
  // from CloseIfOver.
  void OnHide() override { PopTaskManager::EndCurrent(PopTaskType::TaskBuff); }
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _maskImg; }

  bool IsRunning() const { return _clickBuffInfo && _clickBuffInfo->Valid(); }

  void RefreshTime() {
    // Once the buff is over, the last text stays until the refresh event closes the panel.
    if (IsRunning()) _timeTxt->SetText(_clickBuffInfo->LeftTimeText());
  }

  void CloseIfOver() {
    if (!IsRunning()) CloseSelf();
  }

  Handle<Node> _maskImg;
  Handle<Node> _offset;
  Handle<Button> _clickBtn;
  Handle<Text> _clickBtnTxt;
  Handle<Text> _timeTxt;
  Handle<Text> _saveTxt;
  Handle<Image> _bg1;
  Ref<BuffInfo> _clickBuffInfo;
  int _refreshTime = kRefreshPeriod;
};

const PanelRegistration<PhySavePanelLogic> kRegistration(UIPanel::PhySave);

}  // namespace

}  // namespace Tessel

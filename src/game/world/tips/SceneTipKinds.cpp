// The kinds of tip that have logic of their own.

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/mapitems/MapItemBase.h"
#include "game/world/tips/ISceneTipUI.h"
#include "game/world/tips/SceneTipFactory.h"

namespace Tessel {

namespace {

// Over a selected resource. Its view plays the animations.
class SceneTipSelection : public SceneTipBase {
 protected:
  ISelfAnimatedTipUI* AnimatedView() const { return dynamic_cast<ISelfAnimatedTipUI*>(View()); }

  void ShowAnim() override {
    _isShowAnim = true;
    if (AnimatedView()) AnimatedView()->ShowMyInAnim({this, [this] { AfterShowAnim(); }});
  }

  void HideAnim(bool destory) override {
    _isHideAnim = true;
    if (AnimatedView()) AnimatedView()->ShowMyOutAnim({this, [this, destory] { AfterHideAnim(destory); }});
  }

  void Deselect(MapItemState selected) const {
    const Ref<MapItemBase> item = Binder().As<MapItemBase>();
    if (item && item->State() == selected) item->SetState(MapItemState::Idle);
  }
};

class SceneTipPhyItem : public SceneTipSelection {
  void StopShowAnim() override {
    if (AnimatedView()) AnimatedView()->StopInAnim();
    _isShowAnim = false;
  }

  void StopHideAnim() override {
    if (AnimatedView()) AnimatedView()->StopOutAnim();
    _isHideAnim = false;
  }

  void DataHide() override {
    Deselect(MapItemState::Resource_Selected);
    Deselect(MapItemState::Resource_Spare_Selected);
  }
};

class SceneTipBombItem : public SceneTipSelection {
  void DataHide() override { Deselect(MapItemState::Bomb_Selected); }
};

// Lights its field while it shows.
class SceneTipFieldDetail : public SceneTipBase {
  Handle<MMapSprite> FieldView() const {
    const Handle<MapItemBase> field = Binder().As<MapItemBase>();
    return field && field->MsInfo() ? field->MsInfo()->Display().As<MMapSprite>() : nullptr;
  }

  void OnShow() override {
    if (const Handle<MMapSprite> view = FieldView()) view->OnLightRender();
  }

  void OnHide() override {
    if (const Handle<MMapSprite> view = FieldView()) view->OnUnLightRender();
  }
};

// The ripe crop's tip lights its field in the same way.
class SceneTipCropGain : public SceneTipFieldDetail {};

// Lies in the story's mask panel, so that it shows while a story plays.
class SceneTipStoryPaoPao : public SceneTipBase {
  Handle<Node> UIRoot() const override { return GameManager::GetUIDataModule().PaoPaoRoot; }
};

// A character's line in a conversation, under the same root.
class SceneTipStoryTalkPaoPao : public SceneTipStoryPaoPao {};

const SceneTipKind<SceneTipPhyItem> kPhyItem(SceneTipType::PhyItem);
const SceneTipKind<SceneTipBombItem> kBombItem(SceneTipType::BombItem);
const SceneTipKind<SceneTipFieldDetail> kFieldDetail(SceneTipType::FieldDetail);
const SceneTipKind<SceneTipCropGain> kCropGain(SceneTipType::CropGain);
const SceneTipKind<SceneTipStoryPaoPao> kStoryPaoPao(SceneTipType::StoryPaoPao);
const SceneTipKind<SceneTipStoryTalkPaoPao> kStoryTalkPaoPao(SceneTipType::StoryTalkPaoPao);

}  // namespace

}  // namespace Tessel

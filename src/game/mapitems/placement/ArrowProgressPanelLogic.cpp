// The arrow that fills up over a pressed building, to show that holding on will pick it up.
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"
#include "game/ui/anim/UIAnimActionBase.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

constexpr float kFillTime = 250;
constexpr int kBounceStepTime = 100;
constexpr float kNameDrop = 10;

class ArrowProgressPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t /*time*/, int delta) override {
    // A full arrow stops here, so ShowQtan runs once for each filling.
    if (_fill->FillAmount() >= 1) return;

    // A delta of 16 adds 0.064, so at that pace the arrow is full on the sixteenth frame. The
    // division has to be in floats: in integers 16 / 250 would be 0.
    _fill->SetFillAmount(_fill->FillAmount() + static_cast<float>(delta) / kFillTime);
    if (_fill->FillAmount() >= 1) ShowQtan();
  }

  void StopAnim() { CloseSelf(/*anim=*/false); }

 private:
  void OnInit() override {
    Bind(_backImg, "BackImg");
    Bind(_arrow, "ArrowImg1");
    Bind(_fill, "ArrowImg2");
    Bind(_namePlate, "NameDiImg");
    Bind(_nameTxt, "NameTxt");
  }

  void OnShow() override {
    // The pressed building must be stored in the data module before the panel opens.
    const Ref<MapItemBuilding> building = GameManager::GetUIDataModule().CurShortPressBuildingInfo;
    const MapBuildingType type = building->BuildingType();
    _namePlate->SetActive(type == MapBuildingType::FenceDecors || type == MapBuildingType::FenceDecors1);
    _nameTxt->SetText(building->Name());

    // A bounce that was stopped halfway leaves the arrow out of shape, so each showing starts from
    // the full size.
    _arrow->SetLocalScale(Vec3(1));
    _backImg->SetLocalPosition(MapUtils::MapWorldPos2UIPos(building->TopPos(), _rootObj.Get()));
    _namePlate->SetLocalPosition(MapUtils::MapWorldPos2UIPos(building->NamePos(), _rootObj.Get()) -
                                 Vec3(0, kNameDrop, 0));
    // This also lets OnFrameUpdate run again, which does nothing while the fill is at 1.
    _fill->SetFillAmount(0);
  }

  // A bounce left running would close the arrow of the next press.
  void OnHide() override {
    if (_bounce) _bounce->Stop();
    _bounce = nullptr;
  }

  void ShowQtan() {
    _bounce = UICollection::AnimManager().AddAnim(*_arrow, {this, &ArrowProgressPanelLogic::AfterQtan});
    // The arrow turns narrow and tall, then wide and flat, then normal again: three steps of 100,
    // so 300 in all before the panel closes.
    for (const Vec3 scale : {Vec3(0.9411765f, 1.1111112f, 1), Vec3(1.0555556f, 0.972973f, 1), Vec3(1)}) {
      _bounce->AddAction(UIAnimAction::ScaleV, kBounceStepTime).SetPara(UIAnimParaKey::TarScaleV, scale);
    }
    _bounce->Play();
  }

  void AfterQtan(const std::string& name, UIAnimLogic& /*sequence*/) {
    // Only the end of the whole sequence counts; any other name is ignored, or the panel could
    // close in the middle of the bounce.
    if (name != UIAnimLogic::Over) return;

    // Cleared before StopAnim closes the panel, so that OnHide does not stop a bounce that is
    // already over.
    _bounce = nullptr;
    GameManager::PlaySoundByEnum(SoundID::Building_up);
    StopAnim();
  }

  Handle<Node> _backImg;
  Handle<Node> _arrow;
  Handle<Image> _fill;
  Handle<Node> _namePlate;
  Handle<Text> _nameTxt;
  Ref<UIAnimLogic> _bounce;
};

const PanelRegistration<ArrowProgressPanelLogic> kRegistration(UIPanel::ArrowProgress);

}  // namespace

}  // namespace Tessel

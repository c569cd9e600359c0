/*
 * Fills the tip over a worker house with the house's name and worker count and with the totals of
 * the worker module. It also gives two tutorial steps their place on screen. The step
 * kExplainWorkers is served from RefreshUI, once the labels are filled, while kExplainMoreWorkers
 * is served by a function that OnInit registers. Both point at the house's own worker count.
 */
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/inventory/workers/MapItemWorkerHouse.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {
namespace {

// The tip over a worker house: its own workers, and the idle ones among all.
class HousingTipPanelLogic : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }

  void RefreshUI(ISceneTipBinder& binder) override {
    const auto* house = dynamic_cast<MapItemWorkerHouse*>(&binder);
    // Any other kind of binder leaves the texts as they are.
    if (!house) return;

    const auto workers = FindModule<WorkerModule>(GameModule::Worker);
    _numTxt->SetText(ToText(house->WorkerCnt()));
    _nameTxt->SetText(house->Name());
    _avallableNumTxt->SetText(ToText(workers->FreeWorkersCount()));
    _totalNumTxt->SetText(ToText(workers->WorkersCount()));
    if (!NewHandManager::CheckCurStep(HouseLesson::kExplainWorkers)) return;

    // The place is registered first, so that it is known when the tutorial hears that its target
    // is ready.
    PointTutorialAtCount(HouseLesson::kExplainWorkers);
    NewHandManager::TargetUIReadyNotify();
  }

 private:
  void OnInit() override {
    // The names have to match the nodes of the layout letter by letter, including the spelling of
    // AvallableNumTxt.
    Bind(_backImg, "BackImg");
    Bind(_nameTxt, "NameTxt");
    Bind(_numTxt, "NumTxt");
    Bind(_avallableNumTxt, "AvallableNumTxt");
    Bind(_totalNumTxt, "TotalNumTxt");
    NewHandManager::RegisterOnShowFunc(HouseLesson::kExplainMoreWorkers,
                                       {this, [this] { PointTutorialAtCount(HouseLesson::kExplainMoreWorkers); }});
  }

  void PointTutorialAtCount(const SmallStep& at) const {
    // Converted anew at each call, because the tip may have moved with its house since the last
    // one.
    const Vec3 place = NewHandManager::WorldPos2NewHandPos(_numTxt->GetNode().Position());
    NewHandManager::RegisterPos(at, place.x, place.y);
  }

  Handle<Node> _backImg;
  Handle<Text> _nameTxt;
  Handle<Text> _numTxt;
  Handle<Text> _avallableNumTxt;
  Handle<Text> _totalNumTxt;
};

const ItemRegistration<HousingTipPanelLogic> kRegistration(UIItem::HousingTip);

}  // namespace

}  // namespace Tessel

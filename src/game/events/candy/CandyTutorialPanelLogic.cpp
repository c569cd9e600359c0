/*
 * Explains the candy jar on two pages, of which one is visible at a time. Each showing starts at
 * the first page and loads the strength icons; hiding the panel unloads them again. The next
 * button turns to the second page, whose own button hands over to `CandyManager`.
 */
#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/events/candy/CandyManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/resources/icons/IconManager.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

// Explains the candy jar in two pages.
class CandyTutorialPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_panelRoot, "PanelRoot");
    Bind(_content1, "StepContent1");
    Bind(_content2, "StepContent2");
    Bind(_nextBtn, "NextBtn");
    Bind(_gotBtn, "GotBtn");
    _phyIcons = {GetUIComponet<Image>("StepContent1/PhyIcon"), GetUIComponet<Image>("StepContent1/Image"),
                 GetUIComponet<Image>("StepContent2/Image")};
    BindButton("NextBtn", {this, &CandyTutorialPanelLogic::OnNextClick});
    // The panel does not close itself here: what follows the explanation is left to the manager.
    BindButton("GotBtn", [] { CandyManager::Instance().CandyTutorialClose(); });
  }

  void OnShow() override {
    ShowPage(/*isFirst=*/true);
    for (const auto& icon : _phyIcons) GameManager::SetUISprite(GameManager::GetMoneyIconStr(kPhyId), icon.Get());
  }

  void OnHide() override {
    // Matches the sprites set in `OnShow`. An icon added to the array is covered by both loops.
    for (const auto& icon : _phyIcons) IconManager::GetIns().UnloadImage(icon.Get());
  }

  Handle<Node> AnimTran() const override { return _panelRoot; }

  void OnNextClick() { ShowPage(/*isFirst=*/false); }

  // Sets all four nodes on every call, so the result does not depend on which page was showing
  // before. There is no way back to the first page except by showing the panel again.
  void ShowPage(bool isFirst) {
    _content1->SetActive(isFirst);
    _nextBtn->SetActive(isFirst);
    _content2->SetActive(!isFirst);
    _gotBtn->SetActive(!isFirst);
  }

  Handle<Node> _panelRoot;
  Handle<Node> _content1;
  Handle<Node> _content2;
  Handle<Node> _nextBtn;
  Handle<Node> _gotBtn;
  std::array<Handle<Image>, 3> _phyIcons;
};

const PanelRegistration<CandyTutorialPanelLogic> kRegistration(UIPanel::CandyTutorial);

}  // namespace

}  // namespace Tessel

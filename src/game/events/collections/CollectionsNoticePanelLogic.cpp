/*
 * Tells the player that a set is complete and offers the way to the collections panel. The set is
 * not passed in: `CollectionsModule` leaves its recipe in `UIDataModule` before opening the panel.
 * Both ways out must clear the module's showing flag, or no further notice would open.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/events/collections/CollectionsModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/rows/Recipe.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// Announces a set that has just become complete.
class CollectionsNoticePanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_backGround, "BackGround");
    Bind(_offset, "Offset");
    Bind(_setNameTxt, "SetNameTxt");
    // The background serves as the mask as well, so a tap beside the panel closes it.
    BindButton("BackGround", {this, &CollectionsNoticePanelLogic::OnCloseClick});
    BindButton("CloseBtn", {this, &CollectionsNoticePanelLogic::OnCloseClick});
    BindButton("ExchangeBtn", {this, &CollectionsNoticePanelLogic::OnExchangeClick});
  }

  void OnShow() override {
    _setNameTxt->SetText(RecipeEx::GetRecipeByID(ShownSetId())->Name());
    GameManager::PlaySoundByEnum(SoundID::Open_panel);
  }

  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _backGround; }

  static int ShownSetId() { return GameManager::GetUIDataModule().CurShowCollectionsNotice->getId(); }

  void OnCloseClick() {
    // Closes first, because the next notice uses this same panel.
    CloseSelf();
    GameManager::GetCollectionsModule().TryNextHint();
  }

  void OnExchangeClick() {
    GameManager::GetUIDataModule().FocusCollection = ShownSetId();
    // Clears the flag without asking for the next notice, which would otherwise compete with the
    // collections panel opened below. Sets still waiting stay in the queue.
    GameManager::GetCollectionsModule().SetIsShowHint(false);
    CloseSelf();
    UIManager().OpenUI(UIPanel::Collections, /*anim=*/true);
  }

  Handle<Node> _backGround;
  Handle<Node> _offset;
  Handle<Text> _setNameTxt;
};

const PanelRegistration<CollectionsNoticePanelLogic> kRegistration(UIPanel::CollectionsNotice);

}  // namespace

}  // namespace Tessel

/*
 * Supplies two kinds of bubble for scene tips, registered under separate item ids. The first gives
 * the tip system its nodes and has nothing to refresh. The second inherits those nodes and adds an
 * icon, which it reads from UIDataModule at each refresh.
 */
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {
namespace {

// The dots over whoever speaks in a portrait dialogue.
class StoryTalkPaoPaoItemLogic : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _back; }
  Handle<RectTransform> TipPosTran() const override { return _back->GetRectTransform(); }
  void RefreshUI(ISceneTipBinder& /*binder*/) override {}

 protected:
  void OnInit() override { Bind(_back, "BackImg"); }

 private:
  Handle<Node> _back;
};

// The same bubble with the icon that a script has asked for last.
class StoryPaoPaoItemLogic : public StoryTalkPaoPaoItemLogic {
 public:
  void RefreshUI(ISceneTipBinder& /*binder*/) override {
    // The icon is read only here, so a later change of BubbleIcon shows at the next refresh, which
    // also plays the sound again.
    GameManager::SetUISprite(GameManager::GetUIDataModule().BubbleIcon, _icon.Get());
    GameManager::PlaySoundByEnum(SoundID::Raccoon_bubble);
  }

 private:
  void OnInit() override {
    // The base binds _back, which TipPosTran dereferences, so this call must stay.
    StoryTalkPaoPaoItemLogic::OnInit();
    Bind(_icon, "BackImg/Icon");
  }

  Handle<Image> _icon;
};

const ItemRegistration<StoryTalkPaoPaoItemLogic> kTalkBubble(UIItem::StoryTalkPaoPaoItem);
const ItemRegistration<StoryPaoPaoItemLogic> kIconBubble(UIItem::StoryPaoPaoItem);

}  // namespace
}  // namespace Tessel

#include "engine/scene/Node.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/story/StoryMoudle.h"
#include "game/story/player/OperaEnv.h"
#include "game/story/player/StoryNpc.h"
#include "game/ui/BaseUIPanel.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

void SetBubble(bool show) {
  const std::string failure = show ? "显示NPC气泡的时候，没有找到" : "隐藏NPC气泡的时候，没有找到";
  const std::string& name = GameManager::GetUIDataModule().BubbleTag;
  const Ref<StoryNpc> npc = StoryMoudle::Get().Opera()->Player().findNpc(name);
  const Ref<MSpriteInfo> sprite = npc && npc->Info() ? npc->Info() : MapHelper::GetSpriteInfoByTag(name);
  if (!sprite) return Debug::LogError(failure + "npc");

  const Ref<MapItemBase> item = GameManager::GetSceneModule().CurSceneInfo()->FindItemByUniqueID(sprite->SpriteId());
  if (!item) return Debug::LogError(failure + "MapItemBase");

  item->SetShowPaoPao(show);
}

// Keeps taps from the game during a story, and holds the story's bubbles.
class StroryMaskPanelLogic : public BaseUIPanel {
  void OnInit() override { Bind(GameManager::GetUIDataModule().PaoPaoRoot, "PaoPaoRoot"); }

  void OnShow() override {
    // It may finish loading after the story's first dialogue, which it must not cover.
    _rootObj->SetAsFirstSibling();
    RefreshWhileShown({GameEvents::EVENT_OPERA_BUBBLE_SHOW}, {this, &StroryMaskPanelLogic::StoryPaoPaoShow});
    RefreshWhileShown({GameEvents::EVENT_OPERA_BUBBLE_HIDE}, {this, &StroryMaskPanelLogic::StoryPaoPaoHide});
  }

  // The bubble is that of the last shown, whichever instruction hides it.
  void StoryPaoPaoShow() { SetBubble(true); }
  void StoryPaoPaoHide() { SetBubble(false); }
};

const PanelRegistration<StroryMaskPanelLogic> kRegistration(UIPanel::StoryMask);

}  // namespace
}  // namespace Tessel

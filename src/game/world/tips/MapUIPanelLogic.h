#pragma once

#include <deque>
#include <string>

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class CommonHintItemLogic;
class FlyItemLogic;
class MapItemBase;
class MapItemBuilding;
class MapItemFunc;
class MapItemPlant;
class MSpriteInfo;

// The invisible panel over the map. It turns the world's input events into actions of map items, and gives the scene
// tips their frames.
class MapUIPanelLogic : public BaseUIPanel {
 public:
  // Walks the player character to the clicked cell. With `showEffect`, fog answers with a marker and a sound.
  bool MoveToTarget(bool showEffect);

  Handle<FlyItemLogic> GetUsableFlyItem();
  void AddUsableFlyItem(const Handle<FlyItemLogic>& item) { _flyItemQueue.push_back(item); }

  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void OnShow() override;

  void ClickMapObj(int dataId, int64_t tag, IShareableData* data);
  void ClickGround();
  void ClickSprite(const Ref<MSpriteInfo>& sprite);
  void ClickFuncItem(MapItemFunc& item);
  void ClickWhileEditing(const Ref<MapItemBase>& item);
  void MapTouchObj();
  void ShortPressMapObj();
  void LongPressMapObj();
  void MapJumpSelectObj();
  void OnMapDrag();
  void OnMapScale();
  void MapTouchEnd();
  void ShowHint(const Ref<MapItemBase>& item, const std::string& text);

  void ShowSeedAnim(int dataId, int64_t tag, IShareableData* data);
  void ShowManureAnim(int dataId, int64_t tag, IShareableData* data);
  void ShowGainAnim(int dataId, int64_t tag, IShareableData* data);
  void DropIcon(const MapItemPlant& field, const std::string& icon);

  Handle<Node> _itemRoot;
  std::deque<Handle<FlyItemLogic>> _flyItemQueue;
  Handle<CommonHintItemLogic> _hint;
};

}  // namespace Tessel

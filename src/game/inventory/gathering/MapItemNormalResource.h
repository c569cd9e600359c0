#pragma once

#include "game/inventory/gathering/MapItemResource.h"

namespace Tessel {

// A resource that the player clears with physical strength. One action ends when both its transaction and the
// character's animation have; the second of the two lowers the durability.
class MapItemNormalResource : public MapItemResource {
 public:
  using MapItemResource::MapItemResource;

  static inline Handle<MapItemNormalResource> CurSelectResource;

  // Sends the character to clear it.
  void Collect();
  bool TransactionOver() const { return _transactionOver; }
  void SetTransactionOver(bool over) { _transactionOver = over; }
  bool CollectAnimOver() const { return _collectAnimOver; }
  void SetCollectAnimOver(bool over) { _collectAnimOver = over; }
  void ResetCollectState();
  // The effect and the sound of its drop.
  void GetDropItem();
  // Tells the missions that it has been cleared.
  void SendInvalidBroadcast() const;

  bool SetState(MapItemState state) override;
  void SetBlink() const;
  void RefreshPhyUI() { RefreshTip(SceneTipType::PhyItem); }
  bool CheckTipShow(SceneTipType tipType) override;
  // One that a guide or a mission points at shows its cost without being selected.
  bool AssGuideShowTip() const;

  void AfterImportData() override;
  void setValid(bool valid) override;

  // The sprite id that the clearing transaction has reserved for what takes its place.
  int NextUID = 0;

 protected:
  Ref<IMapItemEvent> _initEvent() override;
  void OnDisPose() override;
  bool FogChangeNotify() const override;
  void OnFogStageChange(MSpriteState /*state*/) override { RefreshPhyUI(); }
  void OnDropResult(DropResult& result) override;

 private:
  bool IsPointedAt() const;
  void ShowState() const;
  void AddNextStage(const MSpriteInfo& sprite) const;

  bool _transactionOver = false;
  bool _collectAnimOver = false;
};

}  // namespace Tessel

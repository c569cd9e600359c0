#pragma once

#include <optional>
#include <vector>

#include "game/inventory/gathering/DropResult.h"
#include "game/mapitems/MapItemBase.h"
#include "game/staticdata/MapResourceType.h"

namespace Tessel {

class MapResource;
class MapResourceAdd;

// An item made from a MapResource row. It rolls its drops once in its life, and fades away when its durability is gone.
class MapItemResource : public MapItemBase {
 public:
  explicit MapItemResource(int id);

  Ref<MapResource> MapResourceData() const { return _mapResource; }
  // Empty unless something takes its place, or it has a stage or a fade of its own.
  Ref<MapResourceAdd> MapResourceAddData() const { return _mapResourceAddData; }
  MapResourceType ResourceType() const;
  int SubType() const;

  // True when it rolled now.
  virtual bool CalculateDrop();
  // All that the resource yields; the first call rolls it.
  const std::vector<DropItem>& BaseDropList();
  // What clearing `cleared` of `before` points yields of each entry, which may be 0.
  std::vector<DropItem> ShareOf(std::vector<DropItem> drops, int cleared, int before) const;
  // The item that tips show for it.
  int FirstDropID() const;

  // The strength for all the durability that is left; at least 1.
  int NeedPhy() const;
  virtual bool PrepareCollect() { return false; }
  // The durability that the action under way removes, and the strength that it spends.
  int LastCollectDur() const { return _lastCollectDur; }
  void SetLastCollectDur(int durability) { _lastCollectDur = durability; }
  int LastUsePhy() const { return _lastUsePhy; }
  void SetLastUsePhy(int phy) { _lastUsePhy = phy; }

  virtual void ShowDisapperAnim();
  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;

  // A character or a bomb is at work on it.
  bool IsCollecting = false;

 protected:
  virtual void OnDropResult(DropResult& result) { result.dropProcess(); }
  void OnDurabilityChange() override;

  Ref<MapResource> _mapResource;
  Ref<MapResourceAdd> _mapResourceAddData;
  std::optional<std::vector<DropItem>> _baseDropList;
  int _stateTime = 0;  // Milliseconds left of the fade.

 private:
  int _lastCollectDur = 0;
  int _lastUsePhy = 0;
};

}  // namespace Tessel

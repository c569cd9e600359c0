#pragma once

#include <map>

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class MarketInfo;

// The market's catalogue, by tab. Nothing of it is saved: it follows from the level, the storage and the loaded map.
class MarketModule : public BaseGameModule {
 public:
  MarketModule();

  void InitStaticData();
  void OnLevelChange(int curLevel, bool setNew);

  // What is for sale or in storage, in the order of showing.
  std::vector<Ref<MarketInfo>> GetMarketListByTag(int type) const;

  // Entries that a level-up has opened or raised and that the player has not seen yet: in all, and in one tab.
  bool HasNew() const { return NewCnt() > 0; }
  int NewCnt() const;
  bool HasNew(int tag) const { return NewCnt(tag) > 0; }
  int NewCnt(int tag) const;

 private:
  static bool SortByLevel(const Ref<MarketInfo>& x, const Ref<MarketInfo>& y);
  void OnLevelUp(int dataId, int64_t tag, IShareableData* data);

  std::vector<Ref<MarketInfo>> _allMarketInfoList;
  std::map<int, std::vector<Ref<MarketInfo>>> _tagMarketDic;
};

}  // namespace Tessel

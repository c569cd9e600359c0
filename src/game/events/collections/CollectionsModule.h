#pragma once

#include <deque>
#include <map>
#include <vector>

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class RecipePlus;

// The sets of collectibles that the player's level has unlocked, and the notices that announce complete ones. A set is
// a recipe: its materials are the collectibles and its products the rewards.
class CollectionsModule : public BaseGameModule {
 public:
  CollectionsModule();

  void InitCollectionsData();
  void Dispose() override;

  // Complete sets first, then by id.
  std::vector<Ref<RecipePlus>> GetCollectionsData();
  bool HasExchangeItem() const;

  // Opens the next notice, unless one shows or the player cannot use the collection house.
  void NextHint();
  // The same once a notice has been closed.
  void TryNextHint();
  void RemoveHint(const RecipePlus& set);
  bool IsShowHint() const { return _isShowHint; }
  void SetIsShowHint(bool isShowHint) { _isShowHint = isShowHint; }

 private:
  void OnLevelChange(int dataId, int64_t tag, IShareableData* data);
  void OnItemChange(int dataId, int64_t tag, IShareableData* data);

  std::vector<Ref<RecipePlus>> _collectionsData;
  // Whether each set was complete when it was last looked at.
  std::map<int, bool> _collectionExchangeStateDic;
  std::deque<Ref<RecipePlus>> _waitPopCollectionHint;
  bool _isShowHint = false;
};

}  // namespace Tessel

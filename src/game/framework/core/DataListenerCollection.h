#pragma once

#include <vector>

#include "game/framework/core/ShareableData.h"

namespace Tessel {

// The listeners of one data id. Changes asked for during a broadcast wait until the outermost one has ended.
class DataListenerCollection {
 public:
  explicit DataListenerCollection(int dataId) : _dataId(dataId) {}

  void AddListener(const ShareableDataListener& listener);
  void RemoveListener(const ShareableDataListener& listener);
  void BroadcastData(int64_t tag, IShareableData* data);

  bool NeedTidy() const { return !_addList.empty() || !_removeList.empty(); }
  // Applies the waiting changes, unless a broadcast is running.
  void Tidy();

 private:
  int _dataId;
  bool _idle = true;
  std::vector<ShareableDataListener> _listenerList;
  std::vector<ShareableDataListener> _addList;
  std::vector<ShareableDataListener> _removeList;
};

}  // namespace Tessel

/*
 * Keeps the listener list unchanged while a broadcast walks it. Additions and removals made
 * meanwhile go to two side lists. The next call that finds the collection idle merges them before
 * doing its own work.
 */
#include "game/framework/core/DataListenerCollection.h"

namespace Tessel {

void DataListenerCollection::AddListener(const ShareableDataListener& listener) {
  Tidy();
  // Re-adding a listener that waits for removal only cancels the removal, so it keeps its place.
  if (!listener || std::erase(_removeList, listener) > 0) return;
  if (Contains(_listenerList, listener) || Contains(_addList, listener)) return;

  // Listeners whose object has gone without unregistering would otherwise pile up.
  if (_idle) std::erase_if(_listenerList, [](const auto& registered) { return !registered; });
  (_idle ? _listenerList : _addList).push_back(listener);
}

void DataListenerCollection::RemoveListener(const ShareableDataListener& listener) {
  Tidy();
  if (!listener || std::erase(_addList, listener) > 0) return;

  if (_idle) {
    std::erase(_listenerList, listener);
  } else if (Contains(_listenerList, listener) && !Contains(_removeList, listener)) {
    _removeList.push_back(listener);
  }
}

void DataListenerCollection::BroadcastData(int64_t tag, IShareableData* data) {
  Tidy();

  struct RestoreOnExit {
    bool& flag;
    bool value;
    // A nested broadcast puts back false, so only the outermost makes the collection idle again,
    // even after an exception.
    ~RestoreOnExit() { flag = value; }
  } const restore{_idle, std::exchange(_idle, false)};

  for (const auto& listener : _listenerList) listener(_dataId, tag, data);
}

void DataListenerCollection::Tidy() {
  if (!_idle || !NeedTidy()) return;

  for (const auto& listener : _removeList) std::erase(_listenerList, listener);
  _listenerList.insert(_listenerList.end(), _addList.begin(), _addList.end());
  _removeList.clear();
  _addList.clear();
}

}  // namespace Tessel

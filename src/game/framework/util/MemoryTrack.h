#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Where the loaders report what they have loaded. Tracking is off: InitTrack makes no tracker.
class MemoryTrack : public Component {
 public:
  static void Track(Handle<Object> object) {
    if (!_ins) InitTrack();
    if (_ins) _ins->_list.push_back(std::move(object));
  }

  template <class T>
  static void Track(const std::vector<Ref<T>>& objects) {
    for (const Ref<T>& object : objects) Track(object);
  }

  static void InitTrack() {}

 private:
  static inline Handle<MemoryTrack> _ins;
  std::vector<Handle<Object>> _list;
};

struct ProgressInfo {
  float Progress = 0;
};

}  // namespace Tessel

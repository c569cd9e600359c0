#pragma once

#include "game/Prelude.h"

namespace Tessel {

enum class MEventType {
  None,
  Touch,
  Click,
  Draging,
  RTouch,
  RClick,
  RDraging,
  ShortTouch,
  LongTouch,
  Scale,
  EditorBuilingOk,
  EditorBuilingCancel,
  TouchOver,
};

class MMapEvent;

// Where an input hands its map events.
using EventNotify = Callback<void(const MMapEvent&)>;

// One gesture on the map, in screen pixels. Events are pooled, so a receiver must not keep one.
class MMapEvent : public Object {
 public:
  static Ref<MMapEvent> newEvent(MEventType type, float x, float y, float x2, float y2, Ref<Object> data = nullptr);
  static void reclaimEvent(const Ref<MMapEvent>& event);
  // Hands the receiver an event from the pool and takes it back.
  static void Raise(const EventNotify& receiver, MEventType type, Vec2 first = {}, Vec2 second = {});

  MEventType EventType = MEventType::None;
  float X = 0;
  float Y = 0;
  float X2 = 0;
  float Y2 = 0;
  Ref<Object> data;
};

}  // namespace Tessel

/*
 * Lends out map events from a small shared pool, so a gesture can reuse an object instead of
 * allocating one. Raise takes an event, calls the receiver at once and puts the event back.
 */
#include "game/world/input/MMapEvent.h"

#include "game/framework/containers/SimpleQueue.h"

namespace Tessel {
namespace {

constexpr int kPoolCapacity = 4;

SimpleQueue<Ref<MMapEvent>>& Pool() {
  static SimpleQueue<Ref<MMapEvent>> pool(kPoolCapacity);
  return pool;
}

}  // namespace

Ref<MMapEvent> MMapEvent::newEvent(MEventType type, float x, float y, float x2, float y2, Ref<Object> data) {
  Ref<MMapEvent> event = Pool().Count() > 0 ? Pool().dequeue() : MakeRef<MMapEvent>();
  event->EventType = type;
  event->X = x;
  event->Y = y;
  event->X2 = x2;
  event->Y2 = y2;
  event->data = std::move(data);
  return event;
}

// Reclaim an event only once: put back twice, one object would serve two later events.
void MMapEvent::reclaimEvent(const Ref<MMapEvent>& event) {
  if (!event) return;

  event->EventType = MEventType::None;
  event->X = event->Y = event->X2 = event->Y2 = 0;
  Pool().enqueue(event);
}

void MMapEvent::Raise(const EventNotify& receiver, MEventType type, Vec2 first, Vec2 second) {
  const Ref<MMapEvent> event = newEvent(type, first.x, first.y, second.x, second.y);
  // The event is out of the pool during the call, so a receiver that raises another gets a
  // different object.
  receiver(*event);
  reclaimEvent(event);
}

}  // namespace Tessel

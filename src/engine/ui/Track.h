// What sliders and scroll bars share: a part that is anchored along its parent, the track.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Canvas.h"

namespace engine {

// 0 at the track's left or bottom end and 1 at the other; not clamped.
inline float ShareOfTrack(const RectTransform& track, Axis axis, Vec2 screenPoint) {
  const Vec2 fromStart = Canvas::ScreenToLocal(track.GetNode(), screenPoint) - track.LocalRect().Min();
  const float length = Along(axis, track.Size());
  return length > 0 ? Along(axis, fromStart) / length : 0;
}

inline void AnchorOnTrack(RectTransform& part, Axis axis, float from, float to) {
  Vec2 min = part.AnchorMin();
  Vec2 max = part.AnchorMax();
  Along(axis, min) = from;
  Along(axis, max) = to;
  part.SetAnchors(min, max);
}

inline RectTransform& TrackOf(const RectTransform& part) {
  return *part.GetNode().Parent()->GetRectTransform();
}

}  // namespace engine

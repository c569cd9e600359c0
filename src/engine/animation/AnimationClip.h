#pragma once

#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

struct Element;

// The keyframes of one property of one node.
struct AnimationTrack {
  enum class Property { Position, Angle, Rotation, Scale, Active, Alpha, Color };

  struct Key {
    float time;
    Vec4 value;
  };

  Vec4 ValueAt(float time) const;

  std::string node;
  Property property = Property::Position;
  Ease ease = Ease::InOutSine;
  bool steps = false;
  std::vector<Key> keys;  // Never empty, in order of time.
};

// A named movement of a node tree. docs/templates.md describes its XML form.
class AnimationClip : public Asset {
 public:
  struct Event {
    float time;
    std::string name;
  };

  // `base` is the clip that the element's "from" names, if any. Throws `TemplateError`.
  static Ref<AnimationClip> Read(const Element& element, const AnimationClip* base);

  float Length() const { return _length; }
  // Clips are continuous; this only says how short a clip must be to count as a still.
  float FrameRate() const { return 30; }
  bool Loops() const { return _loops; }
  const std::string& Next() const { return _next; }
  const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
  const std::vector<Event>& Events() const { return _events; }

 private:
  float _length = 1;
  bool _loops = false;
  std::string _next;
  std::vector<AnimationTrack> _tracks;
  std::vector<Event> _events;
};

}  // namespace engine

/*
 * Reads clips from XML and works out a track's value at a given time. Read starts from a copy of
 * the base clip, overrides its attributes, then adds the tracks and events of the child elements.
 * Reading refuses a track whose keys are missing or out of order, because ValueAt relies on both.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/base/Collections.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

// An absent attribute leaves `value` alone, so a clip keeps what its base or the default gave it.
template <class T>
void ReadAttribute(const Element& element, std::string_view name, T& value) {
  const std::string* text = element.FindAttribute(name);
  if (text && !ParseField(*text, value)) element.Fail(Format("{0}=\"{1}\" is no such value", name, *text));
}

Property ReadProperty(const Element& element) {
  // In the order of the enum Property, because the index found is cast to it.
  const std::vector<std::string> names = {"pos", "angle", "rotation", "scale", "active", "alpha", "color"};
  const int index = IndexOf(names, element.Attribute("property"));
  if (index < 0) element.Fail("a track's property is one of " + Join(names, ", "));
  return static_cast<Property>(index);
}

bool ParseValue(std::string_view text, Property property, Vec4& value) {
  if (property == Property::Color) {
    Color color;
    const bool parsed = ParseField(text, color);
    value = color.ToVec4();
    return parsed;
  }

  Vec3 vector(property == Property::Scale ? 1 : 0);
  const bool parsed = ParseField(text, vector);
  value = Vec4(vector, 0);
  return parsed;
}

AnimationTrack ReadTrack(const Element& element) {
  AnimationTrack track{.node = element.Attribute("node"), .property = ReadProperty(element)};
  // On and off have nothing between them, so an active track steps whatever its ease says. "step"
  // is caught here and not parsed as an Ease.
  track.steps = track.property == Property::Active || element.Attribute("ease") == "step";
  if (!track.steps) ReadAttribute(element, "ease", track.ease);

  for (const std::string& text : detail::SplitFieldList(element.text)) {
    const std::vector<std::string> halves = Split(text, ':');
    AnimationTrack::Key key{};
    if (halves.size() != 2 || !ParseField(halves[0], key.time) ||
        !ParseValue(Trim(halves[1]), track.property, key.value)) {
      element.Fail(Format("\"{0}\" is no \"time: value\"", text));
    }
    // Equal times are allowed and make a jump: from that time on, ValueAt uses the later key.
    if (!track.keys.empty() && key.time < track.keys.back().time) element.Fail("keys must be in order of time");
    track.keys.push_back(key);
  }
  if (track.keys.empty()) element.Fail("a track needs a key");
  return track;
}

}  // namespace

// Eases from the last key at or before `time` to the one after it. With the keys "0: 0" and "2:
// 10", time 1 lies 0.5 of the way before easing, and time 2 or later holds 10.
Vec4 AnimationTrack::ValueAt(float time) const {
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  if (next == 0) return keys.front().value;

  const Key& from = keys[next - 1];
  if (steps || next == keys.size()) return from.value;

  const Key& to = keys[next];
  return from.value + (to.value - from.value) * Evaluate(ease, InverseLerp(from.time, to.time, time));
}

Ref<AnimationClip> AnimationClip::Read(const Element& element, const AnimationClip* base) {
  Ref<AnimationClip> clip = base ? MakeRef<AnimationClip>(*base) : MakeRef<AnimationClip>();
  clip->SetName(element.Attribute("name"));
  ReadAttribute(element, "length", clip->_length);
  ReadAttribute(element, "loop", clip->_loops);
  ReadAttribute(element, "next", clip->_next);
  // The animator divides by the length.
  if (clip->_length <= 0) element.Fail("a clip needs a length above 0");

  for (const Element& child : element.children) {
    if (child.name == "Track") {
      // The base's tracks stay in front, so a new one for the same node and property is written
      // after them and wins.
      clip->_tracks.push_back(ReadTrack(child));
    } else if (child.name == "Event") {
      clip->_events.push_back({ParseFloat(child.Attribute("at")), child.Attribute("name")});
    } else {
      child.Fail("a clip holds only <Track> and <Event>");
    }
  }
  return clip;
}

}  // namespace engine

/*
 * Plays clips on a node tree by writing each track's value, combined with the rest value that the
 * node had before the clip, into the node. Play binds the tracks and poses the nodes; OnUpdate
 * then moves the time on, poses again, sends the events that came due and goes on to the next
 * clip. Release puts the rest values back, and has to run while the old clip is still in `_clip`,
 * because the bindings point to its tracks.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Collections.h"
#include "engine/scene/Element.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Tintable.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

const ComponentType<Animator> kAnimatorType("Animator");

Vec4 ReadProperty(const Node& node, Property property) {
  switch (property) {
    case Property::Position: {
      const Handle<RectTransform> rect = node.GetRectTransform();
      return rect ? Vec4(rect->AnchoredPosition(), 0, 0) : Vec4(node.LocalPosition(), 0);
    }
    // Both take all three angles as the rest value; they differ only in how Combine adds a key.
    case Property::Angle:
    case Property::Rotation: return {node.LocalEulerAngles(), 0};
    case Property::Scale: return {node.LocalScale(), 0};
    case Property::Active: return Vec4(node.IsActiveSelf());
    case Property::Alpha:
    case Property::Color: {
      const Tintable* tinted = node.FindComponent<Tintable>();
      const Color tint = tinted ? tinted->Tint() : Color::White();
      return property == Property::Alpha ? Vec4(tint.a) : tint.ToVec4();
    }
  }
  return {};
}

void WriteProperty(Node& node, Property property, Vec4 value) {
  switch (property) {
    case Property::Position: {
      const Handle<RectTransform> rect = node.GetRectTransform();
      return rect ? rect->SetAnchoredPosition(value) : node.SetLocalPosition(value);
    }
    case Property::Angle:
    case Property::Rotation: return node.SetLocalEulerAngles(value);
    case Property::Scale: return node.SetLocalScale(value);
    case Property::Active: return node.SetActive(value.x != 0);
    case Property::Alpha:
    case Property::Color: {
      Tintable* tinted = node.FindComponent<Tintable>();
      if (!tinted) return;
      const Color color{value.r, value.g, value.b, value.a};
      // A color track writes the alpha too, so an alpha track on the same node shows only when it
      // comes after it.
      return tinted->SetTint(property == Property::Alpha ? tinted->Tint().WithAlpha(value.x) : color);
    }
  }
}

// Position, angle, rotation and scale are relative to the rest value, the others replace it. An
// angle's single number is in x and turns about z: rest (0, 0, 30) with key 15 gives (0, 0, 45).
Vec4 Combine(Property property, Vec4 rest, Vec4 key) {
  switch (property) {
    case Property::Position:
    case Property::Rotation: return rest + key;
    case Property::Angle: return rest + Vec4(0, 0, key.x, 0);
    case Property::Scale: return rest * key;
    default: return key;
  }
}

}  // namespace

Ref<AnimationClip> Animator::FindClip(std::string_view name) const {
  for (const Ref<AnimationClip>& clip : _clips) {
    if (clip->Name() == name) return clip;
  }
  return nullptr;
}

float Animator::ClipLength(std::string_view name) const {
  const Ref<AnimationClip> clip = FindClip(name);
  return clip ? clip->Length() : 0;
}

bool Animator::Play(std::string_view name, float normalizedTime) {
  const Ref<AnimationClip> clip = FindClip(name);
  if (!clip) return false;

  // Playing the same clip again only moves its time. Its rest values stay, since reading them anew
  // would take the current pose for the rest.
  if (clip != _clip) {
    Release();
    _clip = clip;
  }
  _time = normalizedTime * clip->Length();
  Bind();
  if (IsActiveAndEnabled()) Pose();
  return true;
}

std::optional<Vec4> Animator::RestValue(const Node& node, Property property) const {
  for (const Binding& binding : _bindings) {
    if (binding.node.Get() == &node && binding.track->property == property) return binding.rest;
  }
  return std::nullopt;
}

Ref<AnimationClip> Animator::CurrentClip() const {
  if (_clip) return _clip;
  return _firstClip.empty() ? ElementOr(_clips, 0) : FindClip(_firstClip);
}

float Animator::NormalizedTime() const {
  return _clip ? _time / _clip->Length() : 0;
}

void Animator::Describe(Fields& fields) {
  fields.Add("play", _firstClip);
  fields.Add("speed", _speed);
  fields.Carry(_clips);
  fields.Carry(_clip);
  fields.Carry(_time);
  fields.Carry(_restValues);
}

void Animator::ReadElement(const Element& element) {
  if (element.name != "Clip") element.Fail("an animator holds only <Clip>");

  const Ref<AnimationClip> base = FindClip(element.Attribute("from"));
  if (!base && element.FindAttribute("from")) element.Fail("\"from\" must name an earlier clip");

  // A clip replaces an earlier one of its name, even the one it is based on, which `base` keeps
  // alive until it is copied.
  RemoveFirst(_clips, FindClip(element.Attribute("name")));
  _clips.push_back(AnimationClip::Read(element, base.Get()));
}

void Animator::OnEnable() {
  if (const Ref<AnimationClip> clip = CurrentClip()) Play(clip->Name(), NormalizedTime());
}

void Animator::OnDisable() {
  // When only the component was disabled, the pose, clip and time stay, and OnEnable resumes
  // there. When the node went inactive, the rest values return and the next enabling begins with
  // the first clip.
  if (GetNode().IsActiveInHierarchy()) return;

  Release();
  _clip = nullptr;
}

void Animator::OnUpdate() {
  if (!_clip || _speed == 0) return;

  // Posing and listeners can start another clip, so this one is held and compared below; otherwise
  // Next would replace the clip they started.
  const Ref<AnimationClip> clip = _clip;
  const float before = std::exchange(_time, _time + Clock::DeltaTime() * _speed);
  // The frame that passes the end still poses and sends events; the frames after it leave the last
  // pose alone.
  const bool wasHolding = !clip->Loops() && before >= clip->Length();
  if (!wasHolding) {
    Pose();
    SendEvents(before, _time);
  }
  if (_clip == clip && !clip->Loops() && _time >= clip->Length()) Play(clip->Next());
}

void Animator::Bind() {
  if (!_clip || !_bindings.empty()) return;

  // Describe carries the rest values but not the bindings. Where only the values are there, the
  // nodes may already be posed, so the values are used and not read again.
  const bool restIsKnown = !_restValues.empty();
  for (const AnimationTrack& track : _clip->Tracks()) {
    const Handle<Node> node = track.node.empty() ? &GetNode() : GetNode().Find(track.node);
    // A track whose node is not found gets a placeholder, to keep the rest values in step with the
    // tracks by index.
    if (!restIsKnown) _restValues.push_back(node ? ReadProperty(*node, track.property) : Vec4());
    _bindings.push_back({&track, node, _restValues[_bindings.size()]});
  }
}

void Animator::Release() {
  // Carried rest values need bindings before they can be written back.
  if (!_restValues.empty()) Bind();

  _restValues.clear();
  // The bindings are emptied before the first write, because switching a node can run callbacks
  // that come back here.
  for (const Binding& binding : std::exchange(_bindings, {})) {
    if (binding.node) WriteProperty(*binding.node, binding.track->property, binding.rest);
  }
}

// By index: switching a node runs callbacks, which may start another clip.
void Animator::Pose() const {
  // Only this copy wraps; `_time` itself keeps growing in a looping clip, and SendEvents counts
  // the loops from it.
  const float time = _clip->Loops() ? Repeat(_time, _clip->Length()) : _time;
  for (size_t i = 0; i < _bindings.size(); ++i) {
    const auto& [track, node, rest] = _bindings[i];
    if (node) WriteProperty(*node, track->property, Combine(track->property, rest, track->ValueAt(time)));
  }
}

// Sends the events due from `from` up to but not including `to`, so that adjoining frames do not
// send one twice. In a loop of length 2, an event at 0.5 and a frame from 4.4 to 4.6 give
// ceil(1.95) = 2 loops, so it is due at 4.5 and sent.
void Animator::SendEvents(float from, float to) {
  const Ref<AnimationClip> clip = _clip;
  if (!clip) return;

  for (const AnimationClip::Event& event : clip->Events()) {
    const float loopsBefore = clip->Loops() ? std::ceil((from - event.time) / clip->Length()) : 0;
    const float due = event.time + loopsBefore * clip->Length();
    // Asked anew for each event, since a listener may have destroyed this animator.
    if (due < from || due >= to || IsExpired()) continue;
    if (auto* listener = GetNode().FindComponent<AnimationEventListener>()) listener->OnAnimationEvent(event.name);
  }
}

}  // namespace engine

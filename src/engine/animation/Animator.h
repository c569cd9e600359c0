#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

// A component beside an `Animator` implements this to hear its clips' events.
class AnimationEventListener {
 public:
  virtual void OnAnimationEvent(const std::string& name) = 0;

 protected:
  ~AnimationEventListener() = default;
};

// Plays keyframe clips on the nodes below it: effects, buildings and cut-out figures alike. Disabled, it holds its
// pose; when its node is activated again, it starts over with its first clip.
class Animator : public Component {
 public:
  const std::vector<Ref<AnimationClip>>& Clips() const { return _clips; }
  Ref<AnimationClip> FindClip(std::string_view name) const;
  // Seconds, or 0 when there is no such clip.
  float ClipLength(std::string_view name) const;

  // Starts the clip, even if it is playing. An unknown name changes nothing and gives false.
  bool Play(std::string_view name, float normalizedTime = 0);
  // Before anything has played, the clip that will.
  Ref<AnimationClip> CurrentClip() const;
  // Time played over the clip's length; it counts on past 1.
  float NormalizedTime() const;

  // The value that the property of the node has without the current clip, when the clip moves it.
  std::optional<Vec4> RestValue(const Node& node, AnimationTrack::Property property) const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  void Describe(Fields& fields) override;
  void ReadElement(const Element& element) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A property that the current clip moves, and its value without the clip.
  struct Binding {
    const AnimationTrack* track;
    Handle<Node> node;
    Vec4 rest;
  };

  void OnUpdate() override;
  void Bind();
  void Release();
  void Pose() const;
  void SendEvents(float from, float to);

  std::vector<Ref<AnimationClip>> _clips;
  std::string _firstClip;
  float _speed = 1;

  Ref<AnimationClip> _clip;
  float _time = 0;
  std::vector<Binding> _bindings;
  // The rest values of the bindings, which a clone made in mid-movement could not read from its own nodes.
  std::vector<Vec4> _restValues;
};

}  // namespace engine

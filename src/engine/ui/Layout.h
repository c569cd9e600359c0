// Automatic layout: widths are settled first, from the top of the tree down, then heights. Inactive nodes take no room.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace engine {

class Layout {
 public:
  // Lays out the node and everything below it; sizes and positions can be read straight after.
  static void RebuildNow(Node& node);
  // The same for every group and fitter whose inputs changed. Happens by itself before each frame is drawn.
  static void RebuildChanged();

  // What the node's layout element asks for, or else the larger of what its group and its graphic do.
  static float PreferredSize(const Node& node, Axis axis);

 private:
  static void Arrange(Node& node, Axis axis);
  static void MarkApplied(const Node& node);
};

// Base of the groups and the fitter. It acts only when what it depends on has changed, so in between a tween is free to
// move what it placed.
class LayoutController : public Component {
 protected:
  // A digest of numbers, to tell whether any of them changed.
  class Fingerprint {
   public:
    void Add(int value);
    void Add(float value);
    void Add(Vec2 value);
    bool operator==(const Fingerprint&) const = default;

   private:
    uint64_t _hash = 0;
  };

  virtual void Apply(Axis axis) = 0;
  virtual void AddInputs(Fingerprint& inputs) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Invalidate() { _applied = {}; }

 private:
  friend class Layout;

  Fingerprint Inputs() const;

  Fingerprint _applied;
};

// Overrides what layouts make of its node.
class LayoutElement : public Component {
 public:
  bool IgnoresLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
  // Negative on an axis where it has no wish.
  Vec2 PreferredSize() const { return _preferredSize; }
  void SetPreferredSize(Vec2 size) { _preferredSize = size; }
  Vec2 MinSize() const { return _minSize; }
  // Its weight when a group that controls sizes shares out spare room.
  Vec2 Flexible() const { return _flexible; }

  void Describe(Fields& fields) override;

 private:
  bool _ignoreLayout = false;
  Vec2 _preferredSize{-1};
  Vec2 _minSize;
  Vec2 _flexible;
};

// Gives its node the preferred size of its text, image or group.
class ContentSizeFitter : public LayoutController {
 public:
  bool Fits(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
  // Fits the node on that axis now.
  void Apply(Axis axis) override;

  void Describe(Fields& fields) override;

 protected:
  void AddInputs(Fingerprint& inputs) const override;

 private:
  bool _horizontal = false;
  bool _vertical = false;
};

}  // namespace engine

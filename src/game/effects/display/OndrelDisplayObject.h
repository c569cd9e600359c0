#pragma once

#include <optional>

#include "game/effects/display/AssembleBehavior.h"
#include "game/effects/display/DisplayBehavior.h"
#include "game/effects/display/MountBehavior.h"
#include "game/effects/display/OndrelOptions.h"

namespace Tessel {

// A thing in a 3D scene: a main model, and the behaviours that move it, add to it, animate it and let others ride on
// it.
class OndrelDisplayObject : public Object {
 public:
  // Takes bits of `OndrelOptions`.
  explicit OndrelDisplayObject(int ondrelOption) {
    if (ondrelOption & OndrelOptions::MOUNTABLE) _mountBehavior.emplace(_displayBehavior.MainModel(), kMountPositions);
  }
  OndrelDisplayObject(const OndrelDisplayObject&) = delete;

  // Destroys the main model's node.
  virtual void Dispose() {
    if (_mountBehavior) _mountBehavior->Dispose();
    _assembleBehavior.Dispose();
    _displayBehavior.Dispose();
  }

  const std::string& Name() const { return _name; }
  Handle<Node> Root() const { return _displayBehavior.Display(); }
  bool Visible() const { return _displayBehavior.Visible(); }

  IDisplayBehavior& GetDisplayBehavior() { return _displayBehavior; }
  IMoveBehavior& GetMoveBehavior() { return _displayBehavior; }
  IAssembleBehavior& GetAssembleBehavior() { return _assembleBehavior; }
  IAnimationBehavior& GetAnimationBehavior() { return _assembleBehavior; }
  // Null unless it is mountable.
  IMountBehavior* GetMountBehavior() { return _mountBehavior ? &*_mountBehavior : nullptr; }

  // A plain display object has no info board, no groups and no parent of its own.
  IInfoBoardBehavior* GetInfoBoardBehavior() { return nullptr; }
  Handle<Node> FindSubGroup(std::string_view /*groupName*/) const { return nullptr; }
  void RemoveFromParent() {}

  // For its owner to set and read.
  Handle<Node> DebugGroup;
  Handle<Node> MountGroup;
  Handle<Node> BoardGroup;

 private:
  static constexpr int kMountPositions = 8;
  static inline int ONDREL_ID = 1;

  std::string _name = "disp_" + ToText(ONDREL_ID++);
  DisplayBehavior _displayBehavior{*this};
  AssembleBehavior _assembleBehavior{_displayBehavior.MainModel()};
  std::optional<MountBehavior> _mountBehavior;
};

}  // namespace Tessel

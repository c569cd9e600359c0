#pragma once

#include "game/Prelude.h"

namespace Tessel {

// What a record of the map model knows of the view that shows it. Every view is also an `Object`.
class MDisplay {
 public:
  virtual void updateView() = 0;
  virtual void updatePos() = 0;
  // The record is going away: the view destroys itself.
  virtual void disposeView() = 0;

  // The view's node, which is also the parent of its child views. A terrain tile has none.
  virtual Handle<Node> DisplayObject() = 0;
  Handle<Node> DisplayTransform() { return DisplayObject(); }

 protected:
  ~MDisplay() = default;
};

// A record's link to its view. A view that is a component belongs to its node and is only observed; any other view
// (a terrain tile) is kept alive by the link. Going through an empty link throws.
class DisplayLink {
 public:
  DisplayLink() = default;
  DisplayLink(MDisplay* view);

  explicit operator bool() const { return static_cast<bool>(_observed); }
  MDisplay* operator->() const;

  // The view if it is a `T`, else an empty handle.
  template <typename T>
  Handle<T> As() const {
    return dynamic_cast<T*>(_observed.Get());
  }

  // These do nothing, or give an empty handle, without a view.
  Handle<Node> GetNode() const;
  void UpdateView() const;
  void UpdatePos() const;
  void Dispose();

 private:
  Handle<Object> _observed;
  Ref<Object> _owned;
};

}  // namespace Tessel

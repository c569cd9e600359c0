#pragma once

#include "game/ui/UIView.h"

namespace Tessel {

// The picture behind a loading screen: two halves, the logo and an animated figure.
class LoadingPicItemLogic : public Object, private UIView {
 public:
  // Makes the item's nodes, filling the parent, and calls back with its logic; at once for a built-in template.
  static void Create(Node& parent, const Callback<void(Ref<LoadingPicItemLogic>)>& onCreated);

  explicit LoadingPicItemLogic(Node& item);

  // The pictures stay in memory while any screen shows them.
  void OnShow() { ++_useCount; }
  void OnHide();

  // Shows the current scene's picture, or with `lockOne` the first.
  void RefreshUI(bool lockOne = false);

 private:
  void AddFigure(const std::string& name);
  void RemoveFigure();

  static inline int _useCount = 0;

  float _xScale = 1;
  Handle<Node> _back;
  Handle<Image> _left;
  Handle<Image> _right;
  Handle<Image> _logo;
  Handle<Node> _figureObj;
};

}  // namespace Tessel

#pragma once

#include "game/ui/BaseUIItem.h"

namespace engine {
class Text;
}

namespace Tessel {

// One answer of a story's choice. A tap only marks it; the panel looks at the mark in its next frame.
class SelectItemLogic : public BaseUIItem {
 public:
  void RefreshUI(int chooseId);
  // The answer's StoryChoose row.
  int Index() const { return _index; }

  bool IsSelect = false;

 private:
  void OnInit() override;

  Handle<Text> _txt;
  int _index = 0;
};

}  // namespace Tessel

#pragma once

#include <array>
#include <string>

#include "game/Prelude.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class Talk;
class UIView;

// One of the four places of a portrait dialogue: two images to cross-fade between, and a name plate. The speaker is
// on the second image at full size, a listener on the first, smaller and darker.
class NpcTalkHeadItem {
 public:
  // Places 0 and 1 are on the left.
  NpcTalkHeadItem(const UIView& panel, int index);

  void Clear();
  void Refresh(const Talk& talk, bool first, float x);
  void ShowNpcInAnim();
  void ShowNpcOutAnim();

 private:
  void ShowFirstPortrait(const std::string& path, bool speaks);
  void ShowNextPortrait(const std::string& path, bool speaks);
  void FadePlate(float from, float to, float delay);
  void PlaceAt(float x);
  void SlideTo(float x, float seconds, float delay);
  float OffScreenX() const;

  std::array<Image*, 2> Portraits() const;
  std::array<Graphic*, 3> Plate() const;

  int _index;
  Handle<Image> _npcImg1;
  Handle<Image> _npcImg2;
  Handle<Image> _nameImg;
  Handle<Image> _arrowImg;
  Handle<Text> _nameTxt;
  bool _isSaying = false;
  std::string _lastImageSprite;
  float _targetX = 0;
};

}  // namespace Tessel

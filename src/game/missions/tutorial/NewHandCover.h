#pragma once

#include "game/Prelude.h"
#include "game/missions/tutorial/NewHandEvent.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace Tessel {

class NewHand;

// The overlay's cover over the whole screen, with a round or a rectangular hole. It takes presses even when it is
// clear.
class NewHandCover {
 public:
  void Init(Image& rectMask, Image& circleMask, const NewHandEvent::Listener& onMaskClick,
            const NewHandEvent::Listener& onGuideAreaClick);
  // With `onlyMask` it is clear and has no hole, whether or not the row uses a cover.
  void Refresh(const NewHand* row, bool onlyMask, Vec2 centre);

 private:
  struct Mask {
    Handle<Image> image;
    Handle<NewHandEvent> input;
    Ref<Material> material;
  };

  static Mask MakeMask(Image& image, NewHandMaskType type, const std::string& shaderName);

  Mask _rect;
  Mask _circle;
};

}  // namespace Tessel

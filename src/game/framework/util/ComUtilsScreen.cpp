/*
 * Reads the first touch and saves what a camera or the whole frame shows as a PNG. Both captures
 * pass through Crop, which turns the rectangle into picture rows and copies the overlap.
 */
#include "game/framework/util/ComUtils.h"

#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "game/framework/io/IOUtils.h"

namespace Tessel {
namespace {

// The rectangle counts from the bottom left, the picture's rows from the top. What lies outside stays black.
Bitmap Crop(const Bitmap& picture, Rect rect) {
  constexpr uint8_t kOpaque = 255;
  Bitmap part(ToInt(rect.width), ToInt(rect.height), {0, 0, 0, kOpaque});
  const int left = ToInt(rect.x);
  // In a picture 100 high, a rectangle at y = 10 that is 30 high starts at row 60 and ends with
  // row 89.
  const int top = picture.Height() - ToInt(rect.y) - part.Height();

  // The bounds are clamped to the overlap, so a rectangle reaching past the picture does not index
  // outside it.
  for (int y = std::max(-top, 0); y < std::min(part.Height(), picture.Height() - top); ++y) {
    for (int x = std::max(-left, 0); x < std::min(part.Width(), picture.Width() - left); ++x) {
      part.At(x, y) = picture.At(left + x, top + y);
      // Otherwise alpha left by rendering would show as transparency in the saved file.
      part.At(x, y).a = kOpaque;
    }
  }
  return part;
}

}  // namespace

Vec2 ComUtils::CurPressPos() {
  return CurMouseDown() ? Input::GetTouch(0).position : Vec2(0);
}

bool ComUtils::CurMouseDown() {
  return Input::TouchCount() > 0;
}

Ref<Texture> ComUtils::CaptureScreen(Camera& camera, Rect rect) {
  const Ref<RenderTexture> target = RenderTexture::Create(ToInt(rect.width), ToInt(rect.height), /*withDepth=*/true);
  const Ref<RenderTexture> ownTarget = camera.TargetTexture();
  camera.SetTargetTexture(target);
  camera.Render();
  // Without this the camera would go on drawing into the temporary texture.
  camera.SetTargetTexture(ownTarget);

  const Bitmap picture = Crop(Rendering::Capture(*target), rect);
  IOUtils::SaveByteToFile(Application::PersistentFolder() + "/ScreenShot.png", picture.EncodePng());
  return Texture::FromBitmap(picture);
}

void ComUtils::CaptureScreen(Rect rect, const std::string& dir, const std::string& name) {
  IOUtils::SaveByteToFile(dir + "/" + name, Crop(Rendering::CaptureFrame(), rect).EncodePng());
}

}  // namespace Tessel

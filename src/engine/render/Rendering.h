#pragma once

#include "engine/base/Callback.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Camera;
class Material;
class Painter;
class RenderTexture;
class Texture;

// The drawing of a frame, and the hooks around it. Without a GL context whatever would draw does nothing.
class Rendering {
 public:
  // Lets the enabled cameras cull and, with `draw`, draw; then tells renderers that came into view or left it. The
  // caller presents the result. Without `draw`, no hook or effect runs.
  static void RenderFrame(bool draw);
  // Draws the frame as it stands and reads it back, opaque.
  static Bitmap CaptureFrame();
  static Bitmap Capture(RenderTexture& texture);

  // Covers `target` (null for the screen) with `source`, through one pass of a material or as a plain copy.
  static void Blit(Texture& source, RenderTexture* target, const Material* material = nullptr, int pass = 0);

  // A listener may change the camera's target. What is painted goes to the target that the camera has afterwards.
  static Signal<Camera&>& BeforeCamera();
  static Signal<Camera&, Painter&>& AfterCamera();
  // Above everything, in screen pixels.
  static Signal<Painter&>& Overlay();

  // In the last frame that was drawn.
  static int DrawCalls();
};

}  // namespace engine

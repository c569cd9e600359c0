/*
 * Gives the render tests a headless window, a main camera and short helpers to place sprites and
 * other components. Draw captures a frame into picture, and At reads that picture in world units,
 * so a test sets up its scene, draws, and then compares colours. What At returns stays the same
 * until the next Draw.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/common/LogRecorder.h"
#include "tests/support/common/TestFolders.h"

namespace engine {

inline constexpr Color32 kRed{255, 0, 0};
inline constexpr Color32 kGreen{0, 255, 0};
inline constexpr Color32 kBlue{0, 0, 255};
inline constexpr Color32 kWhite{255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0};

// GoogleTest calls this to show a colour in a failure. The unary plus turns each channel into an
// int, so that bytes print as numbers and not as characters.
inline void PrintTo(const Color32& color, std::ostream* out) {
  *out << +color.r << ' ' << +color.g << ' ' << +color.b << ' ' << +color.a;
}

// For colours that blending or lossy encoding may shift a little. Alpha has to match as well.
MATCHER_P(LooksLike, expected, "") {
  constexpr int kTolerance = 3;
  return std::abs(arg.r - expected.r) <= kTolerance && std::abs(arg.g - expected.g) <= kTolerance &&
         std::abs(arg.b - expected.b) <= kTolerance && std::abs(arg.a - expected.a) <= kTolerance;
}

// A 400 x 300 window and a main camera that shows 8 x 6 units around the origin, on black.
class RenderFixture : public testing::Test {
 protected:
  RenderFixture() {
    Clock::UseSteps(1.0 / 30, 0);
    camera = AddCamera();
    camera->GetNode().SetTag(std::string(Camera::kMainTag));
  }
  // This runs before the members are destroyed, so the scene's objects go while the window still
  // exists.
  ~RenderFixture() override { Scene::Clear(); }

  static Handle<Camera> AddCamera() {
    Handle<Camera> added = Add<Camera>({0, 0, -10});
    // The size is half the visible height, so 3 shows 6 units over 300 pixels, or 50 pixels a
    // unit.
    added->SetOrthographicSize(3);
    return added;
  }

  template <class T>
  static Handle<T> Add(Vec3 position = {}) {
    const Handle<Node> node = Node::Create("node");
    node->SetLocalPosition(position);
    return node->AddComponent<T>();
  }

  // One unit square, with a texture of its own.
  static Ref<Sprite> Square(Color32 color) {
    // 4 pixels at 4 pixels a unit make the side one unit long.
    return Sprite::Create(Texture::FromBitmap(Bitmap(4, 4, color)), {.pixelsPerUnit = 4});
  }

  static Handle<SpriteRenderer> Show(Ref<Sprite> sprite, Vec3 position = {}, int order = 0) {
    Handle<SpriteRenderer> renderer = Add<SpriteRenderer>(position);
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
  }

  // Draws, and leaves the picture under the test's name.
  void Draw() {
    picture = Rendering::CaptureFrame();
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    Files::Write(support::ScreenshotPath("render-" + name), picture.EncodePng());
  }

  // The origin is the middle of the picture, and y is flipped because bitmap rows count from the
  // top: (1, 1) reads pixel (250, 100). It holds only for a camera placed as AddCamera does it.
  Color32 At(float x, float y) const { return picture.At(FloorToInt(200 + x * 50), FloorToInt(150 - y * 50)); }

  support::LogRecorder log;
  // Declared before camera, so the window is there when the constructor body adds one.
  Window window{{.width = 400, .height = 300, .isHeadless = true}};
  Handle<Camera> camera;
  Bitmap picture;
};

}  // namespace engine

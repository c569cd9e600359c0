/*
 * Builds a canvas from template text, runs the engine's steps frame by frame and turns points on
 * the canvas into touches. Build sets the root that the lookups, OnScreen and the touch methods
 * use, so it has to come first. Assets that a template names must be registered before it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/base/Clock.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/common/LogRecorder.h"

namespace engine {

// A root canvas of 1920 x 1080 units on a screen of half as many pixels. Points are canvas units from its centre.
class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    Clock::UseSteps(1.0 / 30, 0);
    Screen::SetSize(960, 540);
  }
  ~UiFixture() override {
    // Scene and event system are global and would carry over into the next test.
    Scene::Clear();
    EventSystem::Reset();
  }

  void Build(const std::string& widgets) {
    const std::string xml = R"(<Rect name="Root"><Canvas camera="Eye"/><CanvasScaler/><Raycaster/>)"
                            R"(<Node name="Eye"><Camera background="#000000"/></Node>)" +
                            widgets + "</Rect>";
    const AssetResolver resolve = [this](const std::type_info&, std::string_view path) {
      // A name that was not registered yields an empty reference.
      return assets[std::string(path)];
    };
    root = Template::Parse(xml, resolve)->Instantiate();
  }

  template <class T>
  T& Get(std::string_view name) const {
    return *root->Find(name)->GetComponent<T>();
  }
  RectTransform& RectOf(std::string_view name) const { return *root->Find(name)->GetRectTransform(); }

  // Input is sampled before the events that use it, and canvases are updated after everything that
  // can move or resize their content.
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Clock::BeginFrame();
      Input::Sample();
      EventSystem::Update();
      Scene::Update();
      Tweens::Update(Clock::DeltaTime());
      Scene::LateUpdate();
      Canvas::UpdateAll();
      Scene::RemoveDoomed();
    }
  }

  Vec2 OnScreen(Vec2 point) const { return Canvas::LocalToScreen(*root, point); }

  void Press(Vec2 point) { Act(Input::QueueTouchDown, point); }
  void MoveTo(Vec2 point) { Act(Input::QueueTouchMove, point); }
  void Release(Vec2 point) { Act(Input::QueueTouchUp, point); }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  support::LogRecorder log;
  std::map<std::string, Ref<Asset>> assets;
  Handle<Node> root;

 private:
  // Runs at least one frame, and more while touches are still queued, so the gesture has taken
  // effect on return.
  void Act(void (*queue)(int, Vec2), Vec2 point) {
    queue(0, OnScreen(point));
    do {
      Frames();
    } while (Input::HasQueuedEvents());
  }
};

}  // namespace engine

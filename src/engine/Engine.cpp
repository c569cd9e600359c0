#include "engine/Engine.h"

#include <malloc.h>

#include "engine/assets/BuiltinResources.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/device/Preferences.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// A scene's content is the children of the built-in template "scenes/<name>". A scene without one is empty.
void FillScene(const std::string& name) {
  const Ref<Template> content = BuiltinResources::Load<Template>("scenes/" + name);
  if (!content) return;

  for (const Ref<Node>& root : content->Root().Children()) root->Clone();
}

// Pictures are decoded into blocks of many megabytes that live for a moment. Left to itself, the allocator learns from
// the first such block that is freed to keep the next ones in its heap, where they stay resident after they are freed.
void GiveLargeBlocksBack() {
  constexpr int kLargestHeapBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

}  // namespace

Engine::Engine(const WindowOptions& options) : _window(options) {
  GiveLargeBlocksBack();
  Scene::SetFiller(FillScene);
  Application::FocusChanged().Add({this, Scene::SendFocus});
  Application::PauseChanged().Add({this, Scene::SendPause});
}

Engine::~Engine() {
  Scene::SendQuit();
  Routine::StopAll();
  Tweens::KillAll();
  Scene::Clear();
  Preferences::SaveNow();
}

void Engine::RunFrame(bool draw) {
  Clock::BeginFrame();
  _window.PumpEvents();
  Input::Sample();
  Guarded("pointer events", EventSystem::Update);

  Scene::Update();
  Routine::ResumeAll(FramePhase::AfterUpdate);
  Tweens::Update(Clock::DeltaTime());
  Scene::LateUpdate();
  Scene::RemoveDoomed();

  Guarded("layout", Canvas::UpdateAll);
  Guarded("rendering", [draw] { Rendering::RenderFrame(draw); });
  Routine::ResumeAll(FramePhase::EndOfFrame);

  Application::KeepOwnFilesInFolderMadeAgain();
  Preferences::Save();
  if (draw) _window.Present();
}

}  // namespace engine

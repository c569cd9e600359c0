#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Backend.h"
#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "tests/support/common/LogRecorder.h"
#include "tests/support/common/TestFolders.h"

namespace support {

// Ends a scenario that cannot go on.
class ScenarioFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The real game, its backend and the packed content in this process, on a stepped clock, with a finger to work it.
// It knows frames, pixels and widgets; `GameDriver` adds what they mean in the game.
class GameRun {
 public:
  using Caller = std::source_location;

  static constexpr double kFrameSeconds = 1.0 / 30;
  static constexpr int64_t kStartTime = 1'780'315'200;  // Monday, 2026-06-01 12:00 UTC

  GameRun();
  GameRun(const GameRun&) = delete;

  // These may be changed until the backend is first asked for, or the game launched.
  backend::Settings backendSettings;
  engine::WindowOptions window{.isHeadless = true};
  bool isDeveloper = false;

  backend::Backend& Backend();
  // The guest account of this device.
  std::string Account();
  LogRecorder& Errors() { return _log; }
  const std::string& DataFolder() const { return _folder.Path(); }

  // Starts the program without waiting for anything.
  void Launch();
  // Closes the window.
  void Quit() { _engine.reset(); }

  // Time. It stands still while a request is in flight, for as long as a loaded machine takes to answer it, unless
  // `LetTimeRunDuringRequests` was called; work that goes on for longer than that ends the scenario.

  void RunFrames(int count);
  void RunFor(double seconds);
  // Fails the scenario when the condition has not come true after that much game time.
  void RunUntil(const std::function<bool()>& condition, double seconds = 60, Caller caller = Caller::current());
  // False when the time ran out.
  bool TryRunUntil(const std::function<bool()>& condition, double seconds);
  // For what the backend's watch brings, which looks on its own clock, in real time: frames run with real time
  // between them, until the condition holds or, failing the scenario, `realSeconds` have passed; or for as long.
  void RunUntilTheBackendLooks(const std::function<bool()>& condition, double realSeconds = 30,
                               Caller caller = Caller::current());
  void RunWhileTheBackendLooks(double realSeconds);
  // Both the device's and the server's clock jump ahead.
  void SkipTime(double seconds);
  // Both clocks set to another date, earlier or later, as a player does in the device's settings.
  void SetClock(int64_t unixSeconds);
  void LetTimeRunDuringRequests() { _waitsForRequests = false; }

  // Widgets, named by a path of node names such as "BagPanel/CloseBtn". Each name is sought at any depth below the one
  // before it, among the active nodes; "Cell[2]" is the third of that name.

  engine::Handle<engine::Node> FindWidget(std::string_view path) const;
  bool IsShown(std::string_view path) const { return static_cast<bool>(FindWidget(path)); }
  // These wait for the widget to appear.
  engine::Node& Widget(std::string_view path, Caller caller = Caller::current());
  std::string TextOf(std::string_view path, Caller caller = Caller::current());
  // Its centre on screen, once it has come to rest.
  engine::Vec2 PlaceOf(engine::Node& widget, Caller caller = Caller::current());
  // Its centre on screen as it is drawn now, still moving or not: where a finger that did not wait would land on it.
  static engine::Vec2 PlaceNow(const engine::Node& widget);

  // Input, as real pointer events. Tapping a widget fails when something else would take the press.

  void Tap(std::string_view path, Caller caller = Caller::current()) { Tap(Widget(path, caller), caller); }
  void Tap(engine::Node& widget, Caller caller = Caller::current());
  void TapAt(engine::Vec2 point);
  void LongPressAt(engine::Vec2 point, double seconds);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.4);
  void PressAt(engine::Vec2 point);
  void MoveFingerTo(engine::Vec2 point, double seconds = 0.4);
  void Release();
  void TurnWheel(float notches);
  void Type(const std::string& text);

  // Input as a person gives it. A person looks for `kLookSeconds` before each touch, and then touches where the thing
  // is at that moment: nothing waits for it to stop moving, and whatever covers it takes the press.

  static constexpr double kLookSeconds = 1.2;
  static constexpr double kPressSeconds = 0.12;
  // The place is asked for after the look.
  void TapAsAPerson(const std::function<engine::Vec2()>& place);
  void TapAsAPerson(engine::Vec2 point);
  // The centre of the widget's rectangle, once it shows and the look is over.
  void TapAsAPerson(std::string_view path, Caller caller = Caller::current());
  void TapAsAPerson(engine::Node& widget, Caller caller = Caller::current());
  // Along the points, at the pace of a finger, after a look at the first.
  void DragAsAPerson(const std::vector<engine::Vec2>& path);

  // Into build/screenshots/<name>.png, or build/screenshots/<width>x<height>/ when FERNHOLLOW_SCREEN chose the size.
  void Screenshot(const std::string& name);
  // Leaves a screenshot and ends the scenario.
  [[noreturn]] void Fail(const std::string& reason, Caller caller = Caller::current());

 private:
  void Configure();
  void RunFrame();

  LogRecorder _log;
  TemporaryFolder _folder;
  std::optional<backend::Backend> _backend;
  std::optional<engine::Engine> _engine;
  engine::Vec2 _finger;
  bool _waitsForRequests = true;
};

}  // namespace support

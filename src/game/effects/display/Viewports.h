/*
 * Defines what a screen viewport offers, and a base class that stores the plain state behind it.
 * The base leaves the id, both frame steps and Dispose() to a derived class, which also has to
 * consult Active() itself, since nothing here acts on the flag.
 */
#pragma once

#include "game/world/camera/free/ICamera.h"

namespace Tessel {

// A rectangle of the screen that is seen through a camera. Times are milliseconds of the game clock.
class IGameViewport : public Object {
 public:
  virtual int ViewportId() const = 0;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetScope(int width, int height) = 0;
  virtual void SetPosition(int left, int top) = 0;
  virtual bool Active() const = 0;
  virtual void Reactive() = 0;
  virtual Ref<ICamera> GetCamera() const = 0;
  virtual void SetCamera(Ref<ICamera> camera) = 0;
  virtual void OnFrame(int64_t time, int delta) = 0;
  virtual void OnLateFrame(int64_t time, int delta) = 0;
  virtual void Dispose() = 0;
};

// Keeps a viewport's place and camera. It starts inactive.
class AbstractViewport : public IGameViewport {
 public:
  int Left() const override { return _position.x; }
  int Top() const override { return _position.y; }
  int Width() const override { return _size.x; }
  int Height() const override { return _size.y; }
  void SetScope(int width, int height) override { _size = {width, height}; }
  void SetPosition(int left, int top) override { _position = {left, top}; }
  bool Active() const override { return _active; }
  void Reactive() override { _active = true; }
  // Not part of IGameViewport, so it takes an AbstractViewport to switch one off. Place and camera
  // are kept for the next Reactive().
  virtual void Deactive() { _active = false; }
  Ref<ICamera> GetCamera() const override { return _camera; }
  // Null is accepted and leaves the viewport without a camera.
  void SetCamera(Ref<ICamera> camera) override { _camera = std::move(camera); }

 private:
  glm::ivec2 _position;
  glm::ivec2 _size;
  Ref<ICamera> _camera;
  bool _active = false;
};

}  // namespace Tessel

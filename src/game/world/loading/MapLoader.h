#pragma once

#include "engine/base/Task.h"
#include "game/Prelude.h"

namespace Tessel {

class BaseResource;
class GameWorld;
class Scene;

// One load of a scene's map, from the server calls to the closing of the loading panel. Whatever it waits for is tied
// to it, so letting go of the loader abandons the load. A step that fails offers the player another try.
class MapLoader : public Object {
 public:
  MapLoader(GameWorld& world, Ref<Scene> scene) : _world(world), _scene(std::move(scene)) {}

  void Start();
  // Once a frame: waits for the templates that the new view has asked for.
  void FrameCheckNeedLoadList();

 private:
  void Run(Task<> step);
  Task<> Attempt(Task<> step);
  void Fail();
  void Retry();

  Task<> RequestMap();
  bool FindFiles();
  void OnDataBack(BaseResource& resource);
  void OnDataBack_bin(BaseResource& resource);
  Task<> RealOpenMapData(std::string text);
  void CountPart();

  void HandlerAllRes();
  void OnLoadProgress(float progress);
  Task<> AllLoadOver();
  void CheckAllResLoad();

  Task<> CloseLoading();
  Task<> OnEndLoading();

  GameWorld& _world;
  Ref<Scene> _scene;
  std::string _mapKey;
  std::string _objectListKey;
  int _mapNeedPart = 0;  // Counts the map's text and its object list as they come in.
  bool _needCheckUpdate = false;
  int _needCheckCount = 0;
  std::vector<Ref<BaseResource>> _needCheckList;
};

}  // namespace Tessel

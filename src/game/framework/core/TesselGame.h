#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/ModuleManager.h"
#include "game/framework/core/SimpleTaskManager.h"
#include "game/framework/core/TesselConst.h"

namespace Tessel {

class LocalStorageManager;
class LogSystem;
class ResourceExplorer;
class SoundManager;
class StageManager;
class SubSystemAdapter;

// The one persistent game object. It owns the framework's eight services and initialises, ticks and disposes them in
// the order of their slots.
class TesselGame : public Component {
 public:
  static constexpr int DEFAULT_FPS = 30;

  TesselGame();
  ~TesselGame() override;

  // Creates the object and its services on first use.
  static TesselGame& Instance();
  // Initialises the services, which are ticked from then on.
  static void PrepareData();

  // These throw until the instance exists.
  static ModuleManager& GetModuleManager();
  static StageManager& GetStageManager();
  static DataDispatcher& GetDataDispatcher();
  static LocalStorageManager& LocalStorage();
  static SimpleTaskManager& TaskManager();
  static ResourceExplorer& GetResourceExplorer();
  static SubSystemAdapter& UIManager();
  static SoundManager& GetSoundManager();
  static LogSystem& GetLogSystem();

  static bool IsEditor() { return false; }

 private:
  struct Services;

  void InitSubSystems();
  void InitData();

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnQuit() override;

  bool _ready = false;
  std::unique_ptr<Services> _services;
  std::array<ISubSystem*, TesselConst::SUB_SYS_COUNT> _subSystems{};
  std::array<ILateUpdate*, TesselConst::LATE_UPDATE_SYS_COUNT> _lateUpdates{};
};

// The module of that id and class: `FindModule<StoryMoudle>(GameModule::Story)->Play(...)`.
template <class T>
Handle<T> FindModule(GameModule moduleId) {
  return TesselGame::GetModuleManager().FindModule<T>(moduleId);
}

}  // namespace Tessel

/*
 * Builds the persistent game object and drives its services through the engine's callbacks.
 * Instance creates the node and fills the slots, PrepareData initialises the services, and only
 * then does OnUpdate tick them. OnLateUpdate advances the clock and then gives the UI its late
 * call. OnQuit saves first and disposes the services last.
 */
#include "game/framework/core/TesselGame.h"

#include "engine/device/Application.h"
#include "engine/scene/Node.h"
#include "game/boot/stages/StageManager.h"
#include "game/framework/core/SubSystemAdapter.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/log/Debug.h"
#include "game/framework/log/LogSystem.h"
#include "game/framework/sound/SoundManager.h"
#include "game/net/account/LocalStorageManager.h"
#include "game/net/connection/SaveTaskNewNew.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/world/input/GameInput.h"

namespace Tessel {
namespace {

Handle<TesselGame> instance;

}  // namespace

// StageManager and ResourceExplorer are components of the node, so only handles to them are kept;
// the others live here by value. Members are destroyed in reverse order, so the log system goes
// last.
struct TesselGame::Services {
  LogSystem logSystem;
  ModuleManager moduleManager;
  Handle<StageManager> stageManager;
  DataDispatcher dataDispatcher;
  LocalStorageManager localStorage;
  SimpleTaskManager taskManager;
  Handle<ResourceExplorer> resExplorer;
  SubSystemAdapter uiManager;
  SoundManager soundManager;
};

// Constructor and destructor are defined here because unique_ptr needs the complete Services type,
// which the header only declares.
TesselGame::TesselGame() : _services(std::make_unique<Services>()) {}

TesselGame::~TesselGame() = default;

TesselGame& TesselGame::Instance() {
  if (instance) return *instance;

  Application::SetTargetFrameRate(DEFAULT_FPS);
  const Handle<Node> node = Node::Create("_TesselGame_");
  // Set before InitSubSystems, so a component that asks for Instance() while it is being added
  // gets this object and does not create a second one.
  instance = node->AddComponent<TesselGame>();
  node->KeepAcrossScenes();
  instance->InitSubSystems();
  Debug::LogWarning("Create TesselGame....");
  return *instance;
}

void TesselGame::PrepareData() {
  Instance().InitData();
}

ModuleManager& TesselGame::GetModuleManager() {
  return instance->_services->moduleManager;
}

StageManager& TesselGame::GetStageManager() {
  return *instance->_services->stageManager;
}

DataDispatcher& TesselGame::GetDataDispatcher() {
  return instance->_services->dataDispatcher;
}

LocalStorageManager& TesselGame::LocalStorage() {
  return instance->_services->localStorage;
}

SimpleTaskManager& TesselGame::TaskManager() {
  return instance->_services->taskManager;
}

ResourceExplorer& TesselGame::GetResourceExplorer() {
  return *instance->_services->resExplorer;
}

SubSystemAdapter& TesselGame::UIManager() {
  return instance->_services->uiManager;
}

SoundManager& TesselGame::GetSoundManager() {
  return instance->_services->soundManager;
}

LogSystem& TesselGame::GetLogSystem() {
  return instance->_services->logSystem;
}

void TesselGame::InitSubSystems() {
  Services& services = *_services;
  services.logSystem.Init();
  services.stageManager = GetNode().AddComponent<StageManager>();
  services.resExplorer = GetNode().AddComponent<ResourceExplorer>();

  _subSystems[TesselConst::SUB_SYS_MODULES] = &services.moduleManager;
  _subSystems[TesselConst::SUB_SYS_STAGES] = services.stageManager.Get();
  _subSystems[TesselConst::SUB_SYS_DATADISPATCHER] = &services.dataDispatcher;
  _subSystems[TesselConst::SUB_SYS_LOCAL_STORAGE] = &services.localStorage;
  _subSystems[TesselConst::SUB_SYS_SIMPLE_TASK] = &services.taskManager;
  _subSystems[TesselConst::SUB_SYS_RESOURCE_EXPLORER] = services.resExplorer.Get();
  _subSystems[TesselConst::SUB_SYS_UI] = &services.uiManager;
  _subSystems[TesselConst::SUB_SYS_SOUND] = &services.soundManager;
  _lateUpdates[TesselConst::LATE_UPDATE_SYS_UI] = &services.uiManager;
}

void TesselGame::InitData() {
  for (ISubSystem* service : _subSystems) {
    if (service) service->InitData();
  }
  // Set last: if a service throws in InitData, none of them is ticked.
  _ready = true;
}

void TesselGame::OnUpdate() {
  if (!_ready) return;

  GameInput::CatchInputStatus();
  for (ISubSystem* service : _subSystems) {
    if (service) {
      // These values come from the previous OnLateUpdate, so every service in this loop gets the
      // same time.
      service->DoFrameUpdate(VirtualTime::CurTime, VirtualTime::Delta);
    } else {
      Debug::LogError("_SubSystems==null");
    }
  }
}

void TesselGame::OnLateUpdate() {
  // Advanced before the UI's late call, which therefore gets newer values than the services got in
  // OnUpdate. There is no _ready check, so the clock also runs before PrepareData.
  VirtualTime::onFrame();

  ILateUpdate* ui = _lateUpdates[TesselConst::LATE_UPDATE_SYS_UI];
  if (!ui) return Debug::LogError("_LateUpdates==null");
  ui->DoLateFrame(VirtualTime::CurTime, VirtualTime::Delta);
}

void TesselGame::OnQuit() {
  // Skipped unless every service got through InitData. It must come before the disposal below,
  // which starts with the modules and leaves FindModule with nothing to find.
  if (_ready) Guarded("Saving before the game closes", [] { GetStageManager().NotifyQuit(); });
  SaveTaskNewNew::SendBeforeQuit();
  _services->logSystem.Exit();
  for (ISubSystem* service : _subSystems) {
    if (service) service->DisposeData();
  }
}

}  // namespace Tessel

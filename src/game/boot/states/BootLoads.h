#pragma once

#include <span>

#include "game/boot/states/BootState.h"

namespace Tessel {

// Hands the hot patches for this version to their runtime.
class LoadPatchState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  void LoadPatchs(const std::vector<BundleDetail>& list);
  void OnPatchBack(BaseResource& resource);
  // Waits for the last patch; the analytics events are only for a boot that had patches to load.
  void ToNextState(bool needBI);
};

class LoadStaticState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  void LoadStatic(std::span<const char* const> list);
  void OnStringBack(BaseResource& resource);

  bool _hasFailed = false;
};

// Queues the pictures for download, except those that only other scenes than the main one show.
class CheckIconsDownLoadState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  void ToNextState();
};

class LoadShaderState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  // Serves both shader bundles.
  void OnLoadOverFunc_Shader(const CallBackParms& loaded);
  void OnLoadAllShader();
};

class LoadFontMatState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  void OnLoadOverFunc_Font(const CallBackParms& loaded);
  void OnLoadOverFunc_Mat(const CallBackParms& loaded);
  void OnLoadAll();
};

// Loads the atlases of all terrain tiles and registers their sprites by name.
class LoadTerrainState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  void LoadTerrain();
  void OnLoadOverFunc(const CallBackParms& loaded);
  void Finish();
};

}  // namespace Tessel

#pragma once

#include "game/Prelude.h"
#include "game/framework/containers/XSingleton.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Tessel {

class MapItemFunc;
class ObjHudNode;

// Shows the building that was clicked last, alive, inside a panel. The panel's template gives the root
// (<kit:BuildingStage>), whose camera "BuildingAnimCam" draws the copy's layer.
class UIBuildingAnim : public XSingleton<UIBuildingAnim> {
 public:
  static constexpr char BUILDING_ANIM_NAME[] = "BuildingAnim";
  static constexpr char BUILDING_ANIM_CAM_NAME[] = "BuildingAnimCam";
  static constexpr int kLayer = 12;

  // Each call adds a copy: Clear comes between two of them.
  void Refresh(const Handle<Node>& buildingTrans);
  void Clear();

  // Each does nothing for a look that the building lacks.
  void PlayWork() { Switch(_workAnim, true); }
  void StopWork() { Switch(_workAnim, false); }
  void PlayIdle() { Switch(_idleAnim, true); }
  void StopIdle() { Switch(_idleAnim, false); }
  void PlayCD() { Switch(_cdAnim, true); }
  void StopCD() { Switch(_cdAnim, false); }
  void PlayFade() { Switch(_fadeAnim, true); }
  void StopFade() { Switch(_fadeAnim, false); }

 private:
  // The function item that was clicked last.
  static Ref<MapItemFunc> ItemBuilding();
  static void Switch(const Handle<Node>& look, bool shown);

  void ConnectCamera() const;
  void InitBuildingAnim(Node& copy, const Handle<ObjHudNode>& hudNode, int uniqueId);
  void Frame(Node& copy, const Sprite& sprite, const Handle<ObjHudNode>& hudNode);
  void TakeOverLooks(Node& copy);

  Handle<Node> _buildingRoot;
  Handle<Node> _buildingCamTrans;
  Handle<Node> _idleAnim;
  Handle<Node> _workAnim;
  Handle<Node> _cdAnim;
  Handle<Node> _fadeAnim;
};

}  // namespace Tessel

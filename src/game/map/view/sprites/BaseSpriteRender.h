#pragma once

#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"

namespace Tessel {

class MBaseSpriteInfo;

struct CallBackParms;

// Loads the models of one sprite and hangs them under its view: the full one, and for some objects a simplified one
// for the map's half mode.
class BaseSpriteRender : public Object {
 public:
  void bindMapSprite(MBaseSpriteInfo& spriteinfo);

  virtual void buildDisplay() { _disposeIt = false; }
  virtual void updateDisplay() {}
  // Loads that arrive afterwards are dropped. The callback runs once the models are gone.
  virtual void DisposeDisPlay(Action callBack);
  virtual void ForceUpdateDisOrder() {}

  virtual void OnEditStart() {}
  virtual void OnEditEnd() {}
  // Takes one of the colour codes of `MMapConst`, and a sorting layer or an empty text.
  virtual void OnEditStateChange(int /*c*/, const std::string& /*layerName*/) {}
  virtual void OnLight() {}
  virtual void OnUnLight() {}

  virtual Vec3 GetMaxPos() const { return {}; }
  virtual Vec3 GetMinPos() const { return {}; }
  virtual bool Visible() const { return _visible; }
  virtual void SetVisible(bool visible) { _visible = visible; }
  virtual Handle<Node> GetRenderFullObject() const { return nullptr; }

  // Whether the half model is the one to show.
  bool GetHalfState() const;
  int getCellRenderOrder() const;
  Handle<Node> FollowTarget() const { return _followTarget; }

 protected:
  enum class ModelKind { Full, Half };

  // The half path may be empty. The loads end in either order, possibly inside this call.
  void LoadRenderRes(const std::string& fullResPath, const std::string& halfResPath);
  virtual void OnMapResLoadOK(Node& /*go*/, ModelKind /*kind*/) {}

  Ref<MBaseSpriteInfo> _spriteInfo;
  Action _callBack;
  Handle<Node> _followTarget;

 private:
  void OnLoadOverFunc(const CallBackParms& parm);
  void FindPolyCollider2d(Node& go) const;

  DisplayLink _display;
  int _loadRound = 0;
  bool _hasHalfState = false;
  bool _visible = true;
  bool _disposeIt = false;
};

}  // namespace Tessel

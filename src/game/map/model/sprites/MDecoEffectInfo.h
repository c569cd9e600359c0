#pragma once

#include "game/Prelude.h"
#include "game/map/model/sprites/MAbstractSpriteInfo.h"

namespace Tessel {

class MMapInfo;

// A place where an ambient creature lives. It runs the creature's behaviour, a lazy one only while it is on screen.
class MDecoEffectInfo : public MAbstractSpriteInfo {
 public:
  // Milliseconds between two tests of whether a lazy creature is on screen.
  static constexpr int DETECT_INTERVAL_INSCREEN = 5000;
  static constexpr int DETECT_INTERVAL_OUTSCREEN = 1000;

  void bindMap(MMapInfo* map);
  void reset() override;
  void dispose() override;
  void onFrameUpdate(int64_t time, int delta, MMapInfo& map);

  MDecoEffectType GetEffectType() const { return _decoType; }
  void SetEffectType(MDecoEffectType type) { _decoType = type; }
  int Scope() const { return _scope; }
  void SetScope(int scope) { _scope = scope; }
  bool Available() const { return _available; }

  int LayerIndex() const override { return 0; }
  bool Is3DModel() const override { return false; }
  bool ColliderEnable() const override { return true; }
  void SetColliderEnable(bool /*enable*/) override {}
  void OnStateChange(MSpriteState /*state*/) override {}

 protected:
  void onResIdChanged() override;
  void onPropertyIndexChanged() override {}
  void onGridPosChanged(int oldRow, int oldCol) override;

 private:
  bool _isInsideScreen() const;

  Handle<MMapInfo> _map;
  MDecoEffectType _decoType = MDecoEffectType::None;
  int _scope = 0;
  bool _available = false;
  bool _isInScreen = true;
  int _nextDetectStamp = 0;
};

}  // namespace Tessel

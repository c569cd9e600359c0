#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

class MDecoEffectInfo;
class MMapInfo;

// Keeps the ambient creatures of the loaded map and runs them each frame.
class MDecoEffect : public Component {
 public:
  void bindData(MMapInfo& map);
  // A sprite id that is listed already is ignored.
  void addDecoEffectInfo(MDecoEffectInfo* info);
  void onFrame(int64_t time, int delta);
  // Disposes every creature.
  void reset();
  // The parent of the creatures' views.
  Handle<Node> DisplayTransform() const { return _effectRootObj; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<MDecoEffectInfo> _findDecoEffectInfo(int spriteid) const;

  Handle<MMapInfo> _mapData;
  std::vector<Ref<MDecoEffectInfo>> _cellList;
  Handle<Node> _effectRootObj;
};

}  // namespace Tessel

#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MPointOutInfo;
class ParticleSystemCtrl;

struct CallBackParms;

// The effect that shows a point-out marker, above everything else on the map.
class MMapPointDisplay : public DisplayComponent {
 public:
  // Has the effect of a kind loaded while `user` lives, so that its markers show from their first frame.
  static void KeepEffectReady(PointType type, Node& user);

  void bindData(MPointOutInfo& point);
  Ref<MPointOutInfo> Data() const { return _data; }

  void updateView() override;
  void updatePos() override;
  void disposeView() override;

 private:
  void onLoadOver(const CallBackParms& loaded);

  Ref<MPointOutInfo> _data;
  Handle<ParticleSystemCtrl> _effs;
};

}  // namespace Tessel

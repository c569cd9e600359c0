#pragma once

#include "game/ui/BaseUIItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class MissionActionBase;
class SuperItem;

// One condition of a repair: how much of it the player has, and the ways of getting the rest.
class CondationItemLogic : public BaseUIItem {
 public:
  // Offers materials for diamonds. `buy` runs once the player has accepted and can pay.
  static void OfferMaterials(const std::vector<Ref<SuperItem>>& materials, int price, const Action& buy);

  // True when the condition is met.
  bool RefreshUI(const Ref<MissionActionBase>& action);
  // Shows the condition's tip. With `onlyLock` it does so only for a locked one, and says whether it has.
  bool TryHint(bool onlyLock, int showTime);
  void TryFind();

  int HintID() const;
  Handle<Node> GlassBtnObj() const { return _searchBtn; }
  Vec3 IconPos() const;
  void HideBuyBtn();

 private:
  void OnInit() override;
  void OnSpeedClick();
  void OnDown();
  void OnUp();
  void OnGlassClick();

  Ref<MissionActionBase> _missionAction;
  Handle<Image> _iconImg;
  Handle<Node> _iconBtn;
  Handle<Node> _speedBtn;
  Handle<Text> _speedLbl;
  Handle<Image> _okImg;
  Handle<Text> _cntLbl;
  Handle<Node> _glassBtn;
  Handle<Node> _searchBtn;
  float _initY = 0;
};

}  // namespace Tessel

#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/sprites/MAbstractSpriteInfo.h"
#include "game/map/model/sprites/WalkableSt.h"

namespace Tessel {

class MLayerInfo;

struct TweenArgs {
  static const TweenArgs EMPTY;

  float tweenTime = 1;
  float rate = 0.5f;
  int loop = 1;  // -1 is endless.
  float start = -1;
};

inline constexpr TweenArgs TweenArgs::EMPTY{};

// One object on a map layer: a terrain tile, a resource, a building or a decoration. Records come from `MSpriteExt`;
// a setter tells the view only when the value really changes.
class MSpriteInfo : public MAbstractSpriteInfo {
 public:
  static constexpr int kOwnDisplayOrder = std::numeric_limits<int>::min();
  static constexpr int kOrderSlotCount = 9;

  void reset() override;
  // Disposes the view and returns the record to the pool. Take the sprite off its layer first.
  void dispose() override;
  bool IsRecyled() const { return _isRecyled; }
  void SetIsRecyled(bool recycled) { _isRecyled = recycled; }

  const WalkableSt& WalkableInfo() const { return _own.walkableInfo; }
  int LogicRowSize() const { return WalkableInfo().SizeX(); }
  int LogicColSize() const { return WalkableInfo().SizeY(); }
  int LogicHalfRowSize() const { return WalkableInfo().HalfSizeX(); }
  int LogicHalfColSize() const { return WalkableInfo().HalfSizeY(); }
  uint8_t TerrainType() const { return WalkableInfo().terrainType; }
  bool IsBlock() const { return WalkableInfo().isBlock; }
  bool IsBarrier() const { return WalkableInfo().isBarrier; }
  bool IsPrey() const { return WalkableInfo().isPrey; }
  uint8_t Radius_Prey() const { return WalkableInfo().radius; }
  bool IsHide() const { return WalkableInfo().isHide; }
  bool Is3DModel() const override { return WalkableInfo().is3DModel; }
  const std::string& Name() const { return WalkableInfo().Name; }
  // The stricter of the sprite's own limit and its object's.
  MVisibleLimit VisibleLimit() const;

  void setFixedSize(int gridwidth, int gridheight) { _own.size = {true, gridwidth, gridheight}; }
  void setCustomSize(int width, int height) { _own.size = {false, width, height}; }

  void bindLayer(MLayerInfo* layer);
  void TakeOutOfLayer();
  Handle<MLayerInfo> GetSpriteLayer() const { return _own.layer; }
  Handle<MLayerInfo> Before_Take_Layer() const { return _own.beforeTakeLayer; }
  int LayerIndex() const override;

  void RefreshView() { _display.UpdateView(); }
  bool Visible() const { return _own.visible; }
  void SetVisible(bool visible) { ChangeAndRedraw(_own.visible, visible); }
  bool VisibleInStroy() const { return _own.visibleInStroy; }
  void SetVisibleInStroy(bool visible);
  bool HideByObjects() const { return _own.hidebyObjects; }
  void SetHideByObjects(bool hide) { ChangeAndRedraw(_own.hidebyObjects, hide); }
  // Within the radius of a hunting building.
  bool BeBlock() const { return _own.beBlock; }
  void SetBeBlock(bool blocked) { ChangeAndRedraw(_own.beBlock, blocked); }
  bool ColliderEnable() const override { return _own.colliderEnable; }
  void SetColliderEnable(bool enable) override { ChangeAndRedraw(_own.colliderEnable, enable); }
  // Whether a change of the display order fades instead of switching at once.
  bool Tag_Auto_alpha() const { return _own.autoAlpha; }
  void SetTag_Auto_alpha(bool fades) { _own.autoAlpha = fades; }
  bool IsAnimal() const { return _own.isAnimal; }
  void SetIsAnimal(bool isAnimal) { _own.isAnimal = isAnimal; }
  bool IsEditting() const { return _own.isEditting; }
  void SetIsEditting(bool editing) { _own.isEditting = editing; }
  uint8_t DefDir() const { return _own.defDir; }
  void SetDefDir(uint8_t dir) { _own.defDir = dir; }
  void setRotateAngle(float rotagl) override;

  // The sorting order that the layer gave the sprite.
  int RenderOrder() const { return _own.renderOrder; }
  void SetShowOrder(int order);
  float getRenderAlpha(int order = kOwnDisplayOrder) const;
  bool IsInFog() const;
  // The extent of the drawn model in world units; without a model, the cell's numbers.
  Vec3 GetMaxPos() const;
  Vec3 GetMinPos() const;
  Handle<Node> GetRenderFullObject() const;

  void SetResTweenEffect(EffectType eType, float time, float rate, int loop, float start);
  EffectType EType() const { return _own.eType; }
  void SetEType(EffectType type) { _own.eType = type; }
  const TweenArgs& EArgs() const { return _own.eArgs; }

  // The crops of a field, the eggs of a poultry yard and the notes on the order board.
  void InitSubItemCount(int count) { _own.subItemCount = count; }
  int SubItemCount() const { return _own.subItemCount; }
  int SubItemId() const { return _own.subItemId; }
  void SetSubItem(int itemId);
  const std::vector<int>& Eggs() const { return _own.eggs; }
  void ReSetEgg(std::vector<int> eggs);
  // Empty until first set; from then on it has `kOrderSlotCount` entries, and a list of another length is ignored.
  const std::vector<int>& Orders() const { return _own.orders; }
  void ReSetOrders(const std::vector<int>& orders);
  bool SubItemChange() const { return _own.subItemChange; }
  void SetSubItemChange(bool changed) { _own.subItemChange = changed; }

  // The order board's pigeon and the airship.
  int Pg_State() const { return _own.pigeonState; }
  void SetPgState(int state) { ChangeAndRedraw(_own.pigeonState, state); }
  int FeiTing_fly_state() const { return _own.airshipState; }
  void SetFeiTingState(int state) { ChangeAndRedraw(_own.airshipState, state); }
  void InitFeiTingAnis(std::vector<float> anis) { _own.airshipAniTimes = std::move(anis); }
  float GetFeiTingAniTime(int index) const;

  void RegStateHandler(Callback<void(MSpriteState)> act) { _own.stateChangeHandler = std::move(act); }
  void OnStateChange(MSpriteState state) override;

  int DictKeyInLayer = -1;  // The key of the layer's cell list that holds this sprite.

 protected:
  void onResIdChanged() override;
  void onPropertyIndexChanged() override;
  void onTagChanged(const std::string& newTag, const std::string& curTag) override;
  void onGridPosChanged(int oldRow, int oldCol) override;

 private:
  static constexpr int kUnnumberedOrder = -16384;

  struct Size {
    bool fixed = true;
    int width = 1;
    int height = 1;
  };

  // Everything that `reset` restores.
  struct State {
    WalkableSt walkableInfo = WalkableSt::EMPTY;
    Size size;
    Handle<MLayerInfo> layer;
    Handle<MLayerInfo> beforeTakeLayer;

    int renderOrder = kUnnumberedOrder;
    bool visible = true;
    bool visibleInStroy = true;
    bool hidebyObjects = false;
    bool beBlock = false;
    bool colliderEnable = true;
    bool autoAlpha = true;
    bool isAnimal = false;
    bool isEditting = false;
    uint8_t defDir = 0;
    EffectType eType = EffectType::None;
    TweenArgs eArgs;

    int subItemCount = 0;
    int subItemId = 0;
    bool subItemChange = false;
    std::vector<int> eggs;
    std::vector<int> orders;
    int pigeonState = 0;
    int airshipState = 0;
    std::vector<float> airshipAniTimes;

    Callback<void(MSpriteState)> stateChangeHandler;
  };

  void UpdateAnchor();

  State _own;
  bool _isRecyled = false;
};

}  // namespace Tessel
